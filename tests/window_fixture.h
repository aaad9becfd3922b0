#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plane/zahyoukei2.h"
#include "tests/collected_reports.h"
#include "tests/window_input.h"
#include "window/form_zahyou.h"

// The texts of the three edits, for comparisons.
using Texts = std::vector<std::string>;

// What the window shows and holds, to see that something (saving its
// picture or its animation) leaves it alone.
struct WindowState {
  std::vector<double> coefficients;
  int animIndex;
  double animStep;
  bool animating;
  Texts edits;
  std::vector<std::uint32_t> picture;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// The main window as the program makes it, with error reports collected
// instead of shown in a modal box.
class MainWindow : public CollectedReports {
 protected:
  MainWindow() {
    form = &application.CreateForm<TFormZahyou>();
    plane = dynamic_cast<TZahyoukei2*>(form->FindComponent("Plane"));
  }

  void TypeCoefficients(const std::string& a, const std::string& b, const std::string& c) {
    form->EditAF->SetText(a);
    form->EditBF->SetText(b);
    form->EditCF->SetText(c);
  }
  // The coefficients typed and 実行 clicked, as the user does.
  void TypeAndExecute(const std::string& a, const std::string& b, const std::string& c) {
    TypeCoefficients(a, b, c);
    Click(form->ButtonJikkou);
  }
  std::vector<std::string> EditTexts() const {
    return {form->EditAF->Text(), form->EditBF->Text(), form->EditCF->Text()};
  }
  void ShowActive() { ::ShowActive(*form); }
  void Click(const TControl* control, int x = 5, int y = 5) { ::Click(*form, *control, x, y); }
  void DoubleClick(const TControl* control, int x = 5, int y = 5) {
    ::DoubleClick(*form, *control, x, y);
  }
  // A copy of the plane's pixels, to tell whether anything was drawn.
  std::vector<std::uint32_t> Pixels() {
    const TBitmap& b = plane->Picture();
    return {b.Bits(), b.Bits() + b.Width() * b.Height()};
  }
  WindowState State() {
    return {{plane->Coef[1], plane->Coef[2], plane->Coef[3]},
            plane->AnimIndex,
            plane->AnimStep,
            form->Timer->Enabled(),
            EditTexts(),
            Pixels()};
  }
  // What a fresh plane of the same geometry draws for the present
  // coefficients and hidden flags: the right picture, untouched by anything
  // the window's plane went through before.
  std::vector<std::uint32_t> FreshPixels() {
    const TBitmap& b = plane->Picture();
    TZahyoukei2 fresh{TOffScreen{}};
    fresh.resize(b.Width(), b.Height());
    fresh.SetOrigin(plane->OriginX, plane->OriginY, plane->Scale);
    fresh.Coef = plane->Coef;
    fresh.Hidden = plane->Hidden;
    fresh.Redraw();
    const TBitmap& f = fresh.Picture();
    return {f.Bits(), f.Bits() + f.Width() * f.Height()};
  }
  bool PlaneShows(TColor color) {
    const TBitmap& b = plane->Picture();
    for (int row = 0; row < b.Height(); ++row)
      for (int col = 0; col < b.Width(); ++col)
        if (b.Pixel(col, row) == color) return true;
    return false;
  }

  TFormZahyou* form = nullptr;
  TZahyoukei2* plane = nullptr;
};
