#pragma once

// Shows an element's access key to assistive technology, as Alt with it
// (0: none). The page's keydown listener presses it (zw_access_key).
void ShowAccessKey(int element, char key);
