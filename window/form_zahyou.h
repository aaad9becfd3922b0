#pragma once

#include <string>

#include "platform/core/component.h"
#include "widgets/button.h"
#include "widgets/edit.h"
#include "widgets/form.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/panel.h"
#include "widgets/popup_menu.h"
#include "widgets/timer.h"

class TZahyoukei2;

// The main window: the title bar of function panels, the coordinate plane
// and the button bar. Its controls come from FormZahyouLayout(); the plane is
// made by FormCreate. The controls are owned by their parents, as the
// widget set owns them.
class TFormZahyou : public TForm {
 public:
  TFormZahyou();

  TPanel* PanelMain = nullptr;
  TButton* ButtonJikkou = nullptr;
  TButton* ButtonClose = nullptr;
  TButton* ButtonStop = nullptr;
  TTimer* Timer = nullptr;
  TPanel* PanelTitle = nullptr;
  TPanel* PanelFX = nullptr;
  TPanel* PanelGX = nullptr;
  TEdit* EditAF = nullptr;
  TEdit* EditBF = nullptr;
  TEdit* EditCF = nullptr;
  TLabel* LabelFX2 = nullptr;
  TPanel* PanelHX = nullptr;
  TLabel* LabelHXLine = nullptr;
  TPopupMenu* PopupMenuPlane = nullptr;
  TMenuItem* MenuCopyPicture = nullptr;
  TMenuItem* MenuSavePicture = nullptr;
  TMenuItem* MenuSaveAnimation = nullptr;

  void FormCreate(TComponent* Sender);
  void ButtonCloseClick(TComponent* Sender);
  void ButtonJikkouClick(TComponent* Sender);
  void EditAFDblClick(TComponent* Sender);
  void TimerTimer(TComponent* Sender);
  void ButtonStopClick(TComponent* Sender);
  void PanelFXClick(TComponent* Sender);
  // The plane's context menu (form_zahyou_export.cpp and
  // form_zahyou_animation_export.cpp).
  void MenuCopyPictureClick(TComponent* Sender);
  void MenuSavePictureClick(TComponent* Sender);
  void MenuSaveAnimationClick(TComponent* Sender);

  void ReadCoefficients();
  void ShowCoefficients();
  void CreatePlane();

 private:
  TNotifyEvent HandlerNamed(const std::string& name);
  // Accessible texts that follow the state (form_zahyou_accessibility.cpp):
  // a hidden curve's panel says so, and the plane tells which curves it
  // shows, none until curvesDrawn.
  void NamePanels();
  void DescribePlane(bool curvesDrawn);
  // Whether this edition can save the animation: the web's has no GIF
  // writer, and hides the item.
  static bool CanSaveAnimation();

  TZahyoukei2* Plane = nullptr;
};
