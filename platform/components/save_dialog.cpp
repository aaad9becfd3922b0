#include "platform/components/save_dialog.h"

std::optional<std::filesystem::path> ExecuteSaveDialog(TForm& owner,
                                                       const TSaveDialogOptions& options) {
  return WidgetSet().ExecuteSaveDialog(owner, options);
}
