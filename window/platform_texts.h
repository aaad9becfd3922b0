#pragma once

#include "platform/components/dialog_service.h"
#include "platform/components/refusal_texts.h"

// The window's words for what the platform does on its behalf: its dialogs'
// texts and what it says when the platform refuses.
namespace platform_texts {

inline const TRefusalTexts kPictureCopyRefused{
    .Failed = "画像をクリップボードにコピーできませんでした。",
    .NotAllowed = "ブラウザーがクリップボードへの書き込みを許可していません。",
    .NotSupported = "このブラウザーでは、画像をクリップボードに書き込めません。",
    .NotAccepted = "ブラウザーが書き込みを受け付けませんでした。"};

inline const TRefusalTexts kLinkCopyRefused{
    .Failed = "リンクをクリップボードにコピーできませんでした。",
    .NotAllowed = "ブラウザーがクリップボードへの書き込みを許可していません。",
    .NotSupported = "このブラウザーでは、クリップボードに書き込めません。",
    .NotAccepted = "ブラウザーが書き込みを受け付けませんでした。"};

inline const TRefusalTexts kValuesCopyRefused{
    .Failed = "式と値のテキストをクリップボードにコピーできませんでした。",
    .NotAllowed = "ブラウザーがクリップボードへの書き込みを許可していません。",
    .NotSupported = "このブラウザーでは、クリップボードに書き込めません。",
    .NotAccepted = "ブラウザーが書き込みを受け付けませんでした。"};

// A save's reasons; the file's error names the file.
inline const TRefusalTexts kSaveRefused{.Failed = "",
                                        .NotAllowed = "ブラウザーが保存を許可していません",
                                        .NotSupported = "ブラウザーが保存を受け付けませんでした",
                                        .NotAccepted = "ブラウザーが保存を受け付けませんでした"};

inline TSaveDialogOptions PictureSave() {
  return {.Title = "画像を保存",
          .FileName = "zahyou.png",
          .FileKind = "PNG 画像",
          .Extension = "png",
          .Refusal = kSaveRefused};
}

inline TSaveDialogOptions AnimationSave() {
  return {.Title = "アニメーションを保存",
          .FileName = "zahyou.gif",
          .FileKind = "GIF アニメーション",
          .Extension = "gif",
          .Refusal = kSaveRefused};
}

inline const TPictureDialogTexts kQrCodeDialog{.Title = "QRコード", .Text = "", .Close = "閉じる"};

// What the page shows once the window has closed.
inline constexpr const char* kClosedNotice =
    "プログラムを終了しました。もう一度使うときは、ページを再読み込みしてください。";

}  // namespace platform_texts
