#pragma once
// The project's files in the scratch working folder: hashed after every action, and named to the
// file dialogs.

#include <string>
#include <vector>

#include "tools/monkey/MonkeyJudge.h"

// Every file below the folder by its path, but the editor's own settings (e_data\), its report log,
// the fake game's notes and the programs: what the author's project holds. A file the editor holds
// open without sharing keeps its hash from before.
cFileHashes HashProject(const std::string& folder, const cFileHashes& before);
// The names of the files in each of kScratchFolders, sorted.
std::vector<std::vector<std::string>> ScratchFiles(const std::string& folder);
