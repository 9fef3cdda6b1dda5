// A behaviour that records the contact callbacks it receives ("TriggerEnter other@frame"), and can
// react to them, for tests of contact delivery.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace testing_support {

class ContactRecorder : public engine::Behaviour {
 public:
  struct Entry {
    std::string what;   // TriggerEnter, TriggerExit, CollisionEnter, CollisionExit
    std::string other;  // the other collider's object
    int frame;
  };
  /// What the last OnCollisionEnter said, copied (the Collision lives only during the call).
  struct Contact {
    engine::Vector3 relativeVelocity, impulse, normal;
    std::string thisCollider;
    int count = 0;
  };

  std::vector<Entry> entries;
  Contact lastContact;
  std::function<void(engine::Collider&)> onTriggerEnter;

  int Count(std::string_view what) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.what == what; }));
  }
  /// The entries as "what other", in order.
  std::vector<std::string> Log() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.what + " " + e.other);
    return out;
  }

  void OnTriggerEnter(engine::Collider& other) override {
    Record("TriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit(engine::Collider& other) override { Record("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Record("CollisionEnter", c.collider());
    lastContact = {
        c.relativeVelocity(), c.impulse(), c.contacts().empty() ? engine::Vector3{} : c.GetContact(0).normal,
        c.contacts().empty() ? "" : c.GetContact(0).thisCollider->gameObject().name(), c.contactCount()};
  }
  void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c.collider()); }

 private:
  void Record(const char* what, const engine::Collider& other) {
    entries.push_back({what, other.gameObject().name(), engine::Time::frameCount()});
  }
};

}  // namespace testing_support
