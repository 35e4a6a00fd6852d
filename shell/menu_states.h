// Which main-menu items are enabled: a table of item groups and the condition each needs,
// and RefreshMenuStates, which applies it to the main menu after every dispatched message.
#pragma once

#include <utility>
#include <vector>

// What the enabling rules look at.
struct MenuConditions {
  bool clipboardHasPicture = false;  // CF_DIB or CF_BITMAP offered
  bool hasFileName = false;          // the current path is not "UNTITLED"
  bool canReopen = false;            // a previous file is remembered
  bool picture = false;              // the picture holds an image
  bool trueColor = false;
  bool canUndo = false;
  bool areaDefined = false;
  bool areaDetached = false;
};

// (command, enabled) for every command the rules govern; all other items stay enabled.
std::vector<std::pair<int, bool>> MenuItemStates(const MenuConditions& conditions);
// The conditions as the program stands now.
MenuConditions CurrentMenuConditions();
// Grays or enables the main menu's items (only while the user interface is not locked).
void RefreshMenuStates();
