#pragma once

#include <string>

// What opening a graph asks of the window: the steps the user would take,
// each as the window's own command does it.
class TGraphOpener {
 public:
  // The text of coefficient edit i, 1..3.
  virtual void SetCoefficientText(int i, const std::string& text) = 0;
  // As a click on the panel of curve t, 1..3.
  virtual void ToggleCurve(int t) = 0;
  // As Execute.
  virtual void Execute() = 0;
  // As a double-click on coefficient edit i, 1..3.
  virtual void Animate(int i) = 0;

 protected:
  ~TGraphOpener() = default;
};
