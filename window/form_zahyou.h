#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "plane/graph.h"
#include "platform/components/button.h"
#include "platform/components/component.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/components/timer.h"
#include "window/graph_opener.h"
#include "window/plane_news.h"

class TZahyoukei2;
class TAnimationSaving;
class TAudioTrace;
class TLinkSharing;
class TPlaneWords;
class TPlaneZoom;
class TValuesPanel;

// The main window: the title bar of function panels, the coordinate plane
// and the button bar. Its controls come from FormZahyouLayout(), which also
// fills the fields below and binds the handlers; the plane and the features
// are made by FormCreate. The controls are owned by their parents.
//
// The window's own commands (Execute, the animation, the toggles) are here;
// each feature is an object of its own that the window tells, after every
// change of the plane, what the plane's picture shows (TPlaneNews).
class TFormZahyou : public TForm, private TGraphOpener {
 public:
  TFormZahyou();
  ~TFormZahyou() override;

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
  TMenuItem* MenuFullScreen = nullptr;
  TMenuItem* MenuTrace = nullptr;
  TMenuItem* MenuValues = nullptr;
  TMenuItem* MenuCopyLink = nullptr;
  TMenuItem* MenuShowQrCode = nullptr;

  void FormCreate(TComponent* Sender);
  // The screen's pixels per design pixel changed: the plane is drawn again
  // at the new zoom.
  void FormZoom(TComponent* Sender);
  // The presenter's view: the form fills the screen, or no longer does.
  void FormFullScreen(TComponent* Sender);
  void MenuFullScreenClick(TComponent* Sender);
  void ButtonCloseClick(TComponent* Sender);
  void ButtonJikkouClick(TComponent* Sender);
  void EditAFDblClick(TComponent* Sender);
  // The user changed a coefficient's text: number characters from an input
  // method become their ASCII forms at once.
  void EditAFChange(TComponent* Sender);
  void TimerTimer(TComponent* Sender);
  void ButtonStopClick(TComponent* Sender);
  void PanelFXClick(TComponent* Sender);
  // The plane's context menu, each item handed to its feature.
  void MenuCopyPictureClick(TComponent* Sender);
  void MenuSavePictureClick(TComponent* Sender);
  void MenuSaveAnimationClick(TComponent* Sender);
  // The audio trace: its menu item and Alt+T turn it on or off; in it the
  // plane's keys move the point and play the curve.
  void MenuTraceClick(TComponent* Sender);
  bool PlaneKeyDown(TComponent* Sender, const TKeyPress& key);
  // The values panel: its menu item and Alt+V show or hide it.
  void MenuValuesClick(TComponent* Sender);
  void MenuCopyLinkClick(TComponent* Sender);
  void MenuShowQrCodeClick(TComponent* Sender);

  void ReadCoefficients();
  void ShowCoefficients();
  void CreatePlane();

 private:
  // What Execute, a double-click on coefficient edit index, a click on
  // panel (curve t) and Stop do; a failing tick stops the animation too, so
  // that its one report is not followed by another on the next tick.
  void Execute() override;
  void StartAnimation(std::uint8_t index);
  void ToggleCurve(TControl* panel, int t);
  void StopAnimation();
  // Repaints the plane and tells the features; a repaint that fails is
  // told as incomplete, and its error goes on.
  void Repaint(TPlaneChange change);
  void Tell(TPlaneChange change);
  // The coefficient edits' first texts, with the user's decimal separator.
  void ShowStartTexts();

  // Opening a graph from a link.
  void SetCoefficientText(int i, const std::string& text) override;
  void ToggleCurve(int t) override;
  void Animate(int i) override;

  TZahyoukei2* Plane = nullptr;
  // What the picture shows: the last repaint's graph; none before the first.
  std::optional<TGraph> shown_;
  bool shownComplete_ = true;

  std::unique_ptr<TPlaneZoom> zoom_;
  std::unique_ptr<TPlaneWords> words_;
  std::unique_ptr<TAudioTrace> trace_;
  std::unique_ptr<TLinkSharing> link_;
  std::unique_ptr<TAnimationSaving> saving_;
  std::unique_ptr<TValuesPanel> values_;
};
