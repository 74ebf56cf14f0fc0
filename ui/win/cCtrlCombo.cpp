/*
 * Holds the parts of the combo boxes that need no template: the table error box and the playing of
 * a sound effect.
 */
#include "ui/win/cCtrlCombo.h"

#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/cMciSound.h"
#include "database/cDatabaseSet.h"

void ReportComboTableRefusal(const char* text) { DebugBoxF("%s", text); }

int PlayComboSound(HWND dialog, int32_t data) {
  const cVector<cSoundData>& sounds = g_DatabaseSet.m_vSound;
  // With 10 sounds, 1 to 9 go on to play; -1, 0 and 10 return 0 without a message.
  if (data <= 0 || data >= sounds.Count()) return 0;
  char path[kMaxPath] = {};
  lstrcpynA(path, sounds[data].m_strPath.GetStr(), sizeof path);
  if (!PlaySoundFile(g_MciSound, 0, path, 0)) {
    ShowMessageBox(dialog, "読み込み失敗！", kErrorCaption, kMbOk);
    return 0;
  }
  return 1;
}
