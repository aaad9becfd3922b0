// The coefficient edits and Execute: the only conversions between the edits'
// text and the plane's coefficients.
#include <array>

#include "plane/zahyoukei2.h"
#include "platform/components/locale_numbers.h"
#include "window/form_zahyou.h"
#include "window/half_width_number.h"
#include "window/safe_str_to_float.h"

void TFormZahyou::ReadCoefficients() {
  // One at a time and in order: a number beyond the double range stops the
  // reading with the earlier coefficients already stored.
  Plane->Coef[1] = SafeStrToFloat(EditAF->Text());
  Plane->Coef[2] = SafeStrToFloat(EditBF->Text());
  Plane->Coef[3] = SafeStrToFloat(EditCF->Text());
}

void TFormZahyou::ShowCoefficients() {
  EditAF->SetText(locale_numbers::FormatFixed2(Plane->Coef[1]));
  EditBF->SetText(locale_numbers::FormatFixed2(Plane->Coef[2]));
  EditCF->SetText(locale_numbers::FormatFixed2(Plane->Coef[3]));
}

void TFormZahyou::EditAFChange(TComponent* Sender) {
  auto* edit = static_cast<TEdit*>(Sender);
  edit->SetText(HalfWidthNumber(edit->Text()));
}

void TFormZahyou::ButtonJikkouClick(TComponent* /*Sender*/) { Execute(); }

void TFormZahyou::Execute() {
  ReadCoefficients();
  ShowCoefficients();
  Repaint(TPlaneChange::Executed);
}

void TFormZahyou::SetCoefficientText(int i, const std::string& text) {
  const std::array<TEdit*, 3> edits{EditAF, EditBF, EditCF};
  edits.at(i - 1)->SetText(text);
}

void TFormZahyou::ShowStartTexts() {
  // The layout writes them with a full stop; where the user's separator is
  // another, the first Execute must still read 1, 1, 1.
  const std::string separator = locale_numbers::DecimalSeparator();
  for (TEdit* edit : {EditAF, EditBF, EditCF}) {
    std::string text = edit->Text();
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
    edit->SetText(text);
  }
}
