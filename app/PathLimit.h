#pragma once
// The path limit. Path buffers of the system's calls hold kMaxPath bytes of the code page, the
// closing zero counted, whatever the characters: a path of double-byte names reaches the limit at
// half as many. Here are the limit, how a path is measured against it, and the boxes that refuse a
// path past it.

#include <string>

#include "app/cString.h"

constexpr int kMaxPath = 260;

// The path of the file that the system opens or writes at path, as the system names it: the last
// step without the dots and spaces it ends in ("a.bmp. ." is "a.bmp"). A step of nothing else names
// no file and stays as it is.
cString OwnFilePath(const char* path);
// The most bytes a whole path may have when spare bytes more must fit a path buffer with it.
int MostPathBytes(int spare);
// 1 when the whole path, and spare bytes more, fit a path buffer. Every path that the editor makes
// from a folder and a name is checked so before anything is written to it.
int PathFits(const char* path, int spare = 0);
// 1 when a file may be saved at path: its own path fits with the temporary name that a save writes
// first beside it.
int SavedPathFits(const char* path);

// The most lines a box gives a path: with the box's other lines it lies well inside a 1,024 x 768
// screen, however long the path.
constexpr int kPathLines = 10;
// A path on lines of at most 60 bytes, each ended after a separator, so that a box that shows it
// fits the screen: a box breaks no word, and a path is one. A longer name is broken between whole
// characters, on lines of its own. A path of more than kPathLines lines keeps its first five and its
// last four, with a line between them that marks where it is shortened: the bytes left out, and its own.
cString PathOnLines(const char* path);
// The lines of a box that refuse a path too long: that it is, its bytes and the most that fit
// (spare bytes fewer than a path buffer holds), and the whole path on lines.
cString PathTooLongText(const char* path, int spare);
// The box that refuses a choice made in a file dialog: its first line says so, why follows.
cString ChoiceRefusal(const cString& why);
// The box that refuses a path chosen in a file dialog, for a save (which writes its temporary name
// first) or not; empty when the path fits. A save dialog takes only what the save will hold.
cString ChosenPathRefusal(const char* path, int forSave);
// The box that refuses a path that the shell's file dialog could not hold, as it is typed or joined
// with the folder: the dialog counts its characters, whatever their bytes, and holds most of them.
// Empty when the dialog holds the path.
cString DialogPathRefusal(const std::string& path, int most);
// The box for a choice whose length is not known: the shell refused it, or cut it (cut, shown).
cString UnknownChoiceRefusal(const char* cut, int forSave);
// The line that says why a file could not be saved at path, when its path is too long for a save
// (SavedPathFits), after a line break; empty when the path is not the reason.
cString SavedPathReason(const char* path);
