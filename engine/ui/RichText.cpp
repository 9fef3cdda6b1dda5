/*
 * Splits marked-up text into runs of uniform style. Parse looks for a '<' and passes the text up
 * to the next '>' to ReadTag, which checks it and returns the style an opening tag would set. A
 * stack holds the style to go back to when a tag closes. A '<' that does not begin an accepted tag
 * stays in the output as text.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/ui/ColorUtility.h"

namespace engine::ui {
namespace {

enum class Tag { Bold, Color, Size };

struct Parsed {
  Tag tag;
  bool closing;
  RichText::Style style;  // for opening tags: the style inside
};

std::string_view Unquote(std::string_view v) {
  // The length check keeps a lone quote from matching itself as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

/// Reads the tag `body` (between '<' and '>') against the current style.
std::optional<Parsed> ReadTag(std::string_view body, const RichText::Style& current) {
  bool closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  std::size_t eq = body.find('=');
  std::string_view name = body.substr(0, eq);
  std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
  if (closing && eq != std::string_view::npos) return std::nullopt;
  RichText::Style style = current;
  if (name == "b") {
    if (eq != std::string_view::npos) return std::nullopt;
    style.bold = true;
    return Parsed{Tag::Bold, closing, style};
  }
  if (name == "color") {
    if (closing) return Parsed{Tag::Color, true, style};
    Color c;
    if (!ColorUtility::TryParseHtmlString(value, c)) return std::nullopt;
    style.color = c;
    return Parsed{Tag::Color, false, style};
  }
  if (name == "size") {
    if (closing) return Parsed{Tag::Size, true, style};
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number: "12px" stops at the p and the tag is refused, as is an
    // empty value.
    if (ec != std::errc{} || end != value.data() + value.size() || size <= 0) return std::nullopt;
    style.size = size;
    return Parsed{Tag::Size, false, style};
  }
  return std::nullopt;
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Style& base) {
  struct Open {
    Tag tag;
    Style outer;
  };
  std::vector<Open> stack;
  std::vector<Run> runs;
  Style style = base;
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Equal neighbours are merged, so a '<' kept as text or a tag that changes nothing does not
    // split a run.
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text += piece;
    } else {
      runs.push_back({std::string(piece), style});
    }
  };

  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      append(text.substr(i));
      break;
    }
    append(text.substr(i, lt - i));
    std::size_t gt = text.find('>', lt + 1);
    std::optional<Parsed> tag;
    if (gt != std::string_view::npos) tag = ReadTag(text.substr(lt + 1, gt - lt - 1), style);
    bool applied = false;
    if (tag && !tag->closing) {
      stack.push_back({tag->tag, style});
      style = tag->style;
      applied = true;
    } else if (tag && !stack.empty() && stack.back().tag == tag->tag) {
      // Only the innermost open tag can be closed. With bold and then size open, a closing b stays
      // as text and both styles carry on.
      style = stack.back().outer;
      stack.pop_back();
      applied = true;
    }
    if (applied) {
      i = gt + 1;
    } else {
      append("<");
      // Resumes right after the '<' rather than after the '>', so a real tag inside the refused
      // stretch is still found.
      i = lt + 1;
    }
  }
  return runs;
}

}  // namespace engine::ui
