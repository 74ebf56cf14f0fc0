// Gives a saved stage a player, so that the editor's test play accepts it: PlayerStage STAGE_PATH
// loads the stage, puts a player character near its top-left corner and saves it over its file.
// The palettes and tables are this program's own, the factory project's, as the stages of a fresh
// project expect.
#include <algorithm>
#include <cstdio>

#include "stage/StageFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: PlayerStage STAGE_PATH\n");
    return 2;
  }
  const char* path = argv[1];
  // The editor's own stage document, which the palette lists and variable names are wired to.
  cStageDoc& stage = g_StageDoc;
  if (!stage.LoadStageFile(path)) {
    std::fprintf(stderr, "PlayerStage: %s cannot be loaded\n", path);
    return 1;
  }
  // Graphic 1 under the player's control; column and row 2 where the stage is that large.
  cEdChara player;
  player.m_nGraphic = 1;
  player.m_cControl = 0;
  stage.PutChara(stage.CellIndex(std::min(2, stage.m_nWidth - 1), std::min(2, stage.m_nHeight - 1)), player);
  if (!SaveStageFile(stage, path)) {
    std::fprintf(stderr, "PlayerStage: %s cannot be saved\n", path);
    return 1;
  }
  return 0;
}
