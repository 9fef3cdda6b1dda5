// The switchable subscription of a scene listener to the change callback of one part collection: on, it
// shows each new current element of that type; off, or destroyed, it stops.
#pragma once

#include "data/items/ItemDatas.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base {

template <class T>
class PartListener : public engine::Behaviour {
 public:
  bool _isListener = false;

  bool isListener() const { return _isListener; }
  void isListener(bool value) {
    _isListener = value;
    connection_ =
        value
            ? engine::ScopedConnection(ItemDatas<T>::OnChanged.Add([this](T& data) { OnDataChanged(data); }))
            : engine::ScopedConnection();
  }
  /// Shows `data` on the model.
  virtual void OnDataChanged(const T& data) = 0;

  void OnDestroy() override { connection_ = {}; }

 private:
  engine::ScopedConnection connection_;
};

}  // namespace Base
