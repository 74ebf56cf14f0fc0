#pragma once
// What the end-to-end tests wait for in the real editor: the class and title of its working window,
// the captions of its own boxes, and how long a loaded machine may take to show them.

#include <windows.h>

#include "app/MessageBox.h"

constexpr DWORD kWaitMs = 30000;
inline const char* const kDialogClass = "#32770";
inline const char* const kTitle = "ヴォンタリス";
inline const char* const kDataCaption = "デフォルトデータ作成の確認";
