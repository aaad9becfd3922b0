#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <utility>

// Runs act on the modal dialog of kind Dialog from inside its own event
// loop, once it is up: a modal dialog's loop returns only when it closes.
template <class Dialog>
class WhenModal {
 public:
  explicit WhenModal(std::function<void(Dialog&)> act) : act_(std::move(act)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        poll_.stop();
        shown_ = true;
        act_(*dialog);
      }
    });
    poll_.start(0);
  }
  bool Shown() const { return shown_; }

 private:
  std::function<void(Dialog&)> act_;
  QTimer poll_;
  bool shown_ = false;
};
