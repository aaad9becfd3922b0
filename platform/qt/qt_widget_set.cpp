/*
 * Holds the one widget set, built on first use.
 */
#include "platform/qt/qt_widget_set.h"

#include "platform/qt/qt_sound.h"

TQtWidgetSet::TQtWidgetSet() = default;

TQtWidgetSet::~TQtWidgetSet() = default;

TSoundService& TQtWidgetSet::Sound() {
  if (!sound_) sound_ = std::make_unique<TQtSound>();
  return *sound_;
}

// A later call of Sound() makes a new output.
void TQtWidgetSet::ReleaseSound() { sound_.reset(); }

TWidgetSet& WidgetSet() {
  static TQtWidgetSet set;
  return set;
}
