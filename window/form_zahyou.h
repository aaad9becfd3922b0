#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/components/button.h"
#include "platform/components/component.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/components/timer.h"
#include "platform/core/one_based_array.h"
#include "window/graph_description.h"
#include "window/graph_link.h"
#include "window/trace_point.h"

class TZahyoukei2;

// The main window: the title bar of function panels, the coordinate plane
// and the button bar. Its controls come from FormZahyouLayout(), which also
// fills the fields below and binds the handlers; the plane is made by
// FormCreate. The controls are owned by their parents.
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
  TMenuItem* MenuFullScreen = nullptr;
  // The audio trace (form_zahyou_trace.cpp).
  TMenuItem* MenuTrace = nullptr;
  // The graph's link (form_zahyou_link.cpp).
  TMenuItem* MenuCopyLink = nullptr;
  TMenuItem* MenuShowQrCode = nullptr;

  void FormCreate(TComponent* Sender);
  // The screen's pixels per design pixel changed: the plane is drawn again
  // at the new zoom (form_zahyou_zoom.cpp).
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
  // The plane's context menu (form_zahyou_export.cpp and
  // form_zahyou_animation_export.cpp).
  void MenuCopyPictureClick(TComponent* Sender);
  void MenuSavePictureClick(TComponent* Sender);
  void MenuSaveAnimationClick(TComponent* Sender);
  // The audio trace: its menu item and Alt+T turn it on or off; in it the
  // plane's keys move the point and play the curve (form_zahyou_trace.cpp).
  void MenuTraceClick(TComponent* Sender);
  bool PlaneKeyDown(TComponent* Sender, const TKeyPress& key);
  // The graph's link: copied, or shown as a QR code (form_zahyou_link.cpp).
  void MenuCopyLinkClick(TComponent* Sender);
  void MenuShowQrCodeClick(TComponent* Sender);

  void ReadCoefficients();
  void ShowCoefficients();
  void CreatePlane();

 private:
  // Repaints the plane and keeps what the picture now shows; a repaint that
  // fails marks the picture incomplete, and its error goes on.
  void RedrawPlane();
  // Saves one full cycle of the animation to target, behind a progress
  // dialog (form_zahyou_animation_export.cpp).
  void RecordAnimation(const std::filesystem::path& target);
  // What Stop does; a failing tick does it too, so that its one report is
  // not followed by another on the next tick.
  void StopAnimation();
  // The coefficient edits' first texts, with the user's decimal separator.
  void ShowStartTexts();

  // Accessible texts that follow the state (form_zahyou_accessibility.cpp):
  // each panel is a switch, on while its curve is shown, and says when a
  // change waits for the next repaint; the plane tells in words what its last
  // complete picture shows (the grid alone before the first repaint), and
  // whether the picture after it was left incomplete. While the animation
  // runs it says which coefficient is changing instead, so a screen reader
  // is not told something new on every tick.
  void NamePanels();
  void DescribePlane();
  void DescribeAnimation();

  // The graph's link (form_zahyou_link.cpp): the link the window was opened
  // with is read when it is created and opened once it is shown; after each
  // Execute and Stop the page's address carries the graph just drawn.
  void PrepareStartLink();
  void OpenStartLink(TComponent* Sender);
  void StartLinkUnreadable(TComponent* Sender);
  void ShowGraphLink();
  std::string GraphLinkText() const;
  std::optional<TGraphLink> startLink_;
  std::string graphFragment_;  // the graph just drawn, as a link's fragment
  // The audio trace (form_zahyou_trace.cpp). It follows the last repaint's
  // coefficients and hidden curves, on the plane's extents.
  bool Tracing() const { return trace_.has_value(); }
  void StartTrace();
  void EndTrace();
  TGraphState TraceGraph() const;
  // Says where the point is (after before), plays its tone (tone) and puts
  // the marker there.
  void ShowTracePoint(bool tone, const std::string& before);
  void ShowTraceMarker();
  // Plays the sound; gives what is to be said first: that there is no sound
  // device, the first time it is found.
  std::string PlayTraceSound(const TSoundBuffer& sound);

  TZahyoukei2* Plane = nullptr;
  std::optional<TGraphState> drawnGraph_;  // what the last complete picture shows
  // What the last repaint drew from (complete or not), to draw it again at
  // a new zoom; none before the first.
  struct TRepaint {
    OneBasedArray<double, 3> Coef;
    OneBasedArray<bool, 3> Hidden;
  };
  std::optional<TRepaint> lastRepaint_;
  bool pictureComplete_ = true;

  std::optional<TTracePoint> trace_;      // the audio trace's point, while it is on
  TControl* focusBeforeTrace_ = nullptr;  // where the focus returns when it ends
  // When H started the whole curve, while it may still play; none after a
  // step stopped it or another H.
  std::optional<std::chrono::steady_clock::time_point> sweepStarted_;
  bool toldNoSound_ = false;  // 「音を出せません」 is said once
};
