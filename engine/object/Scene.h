// A loaded scene: a name and the root game objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

class Scene final : public Object {
 public:
  class Key {
    friend class SceneManager;
    friend class World;
    Key() = default;
  };
  Scene(Key, std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& name() const override { return name_; }
  /// Position in the registered scene list; -1 for the start and persistent scenes.
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
