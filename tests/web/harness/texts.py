"""The window's sizes and the texts the page shows, as on the desktop."""


CAPTION = "\u3000２次関数およびその逆数と平方根のグラフ"
WIDTH, HEIGHT = 854, 520
WIDTH_OF_FORM, HEIGHT_OF_FORM = 854, 602  # the window's design size
OVERFLOW = "浮動小数点オーバーフロー"
RANGE = "範囲チェックエラー"
INVALID = "無効な浮動小数点演算"
# The plane's menu, as on the desktop.
# Where the browser has the Fullscreen API, the presenter's view follows them.
FULL_SCREEN_ITEM = ("MenuFullScreen", "全画面表示(F)", "F")
# The audio trace's, after them.
TRACE_ITEM = ("MenuTrace", "音で聞く(T)", "T")
# The values panel's, after it.
VALUES_ITEM = ("MenuValues", "式と値を表示(V)", "V")
MENU_ITEMS = [("MenuCopyPicture", "画像をコピー(C)", "C"), ("MenuSavePicture", "画像を保存(S)...", "S"),
              ("MenuSaveAnimation", "アニメーションを保存(A)...", "A")]
NOT_COPIED = "画像をクリップボードにコピーできませんでした。"
# The graph's link: the page knows its own address, so the plane's menu
# hands the link on, after the items above.
LINK_ITEMS = [("MenuCopyLink", "リンクをコピー(L)", "L"),
              ("MenuShowQrCode", "QRコードを表示(Q)...", "Q")]
UNREADABLE = "リンクを読み取れませんでした。"
TURN_SIDEWAYS = "画面を横向きにすると、大きく表示されます。"
