#pragma once

#include <string>

// A caption that marks its access key with '&', as "実行 (&G)": the text
// before the key, the key as written, and the text after it. "&&" is a
// plain ampersand; only the first single '&' marks a key.
struct TAccessKeyCaption {
  std::string Before;
  std::string Key;  // empty: no access key
  std::string After;
  char AccessKey = 0;  // Key in upper case; 0: none
};

TAccessKeyCaption SplitAccessKey(const std::string& caption);
