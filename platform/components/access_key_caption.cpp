/*
 * Splits a caption in one pass, collecting text in Before until a key is found and in After from
 * then on.
 */
#include "platform/components/access_key_caption.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TAccessKeyCaption SplitAccessKey(const std::string& caption) {
  TAccessKeyCaption split;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    std::string& into = split.Key.empty() ? split.Before : split.After;
    // A trailing '&' stays as text; a later single '&' is dropped, so "&A&B" gives key "A" and
    // After "B".
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && split.Key.empty()) {
        split.Key = std::string(1, caption[i]);
        split.AccessKey = UpperAscii(caption[i]);
        continue;
      }
    }
    into += caption[i];
  }
  return split;
}
