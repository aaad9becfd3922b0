// Entry point of the tests that need widgets: a QApplication on the offscreen
// platform, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  // Tests never need a screen, only one large enough for the window at every
  // zoom they step to; an explicit setting (e.g. xcb) still wins.
  setenv("QT_QPA_PLATFORM", ZAHYOU_OFFSCREEN, /*overwrite=*/0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
