// WinHelp on an HTML help book: contents.html and one topic<n>.html per context number.
#include "platform/help.h"

#include <sys/stat.h>

#include "platform/platform_state.h"

std::string HelpPagePath(const std::string& bookPath, UINT command, uintptr_t data) {
  std::string folder = bookPath;
  // Context 12 in a folder "book" gives "book/topic12.html"; commands other than HELP_CONTEXT lead
  // to the contents page.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (command == HELP_CONTEXT) return folder + "topic" + std::to_string(data) + ".html";
  return folder + "contents.html";
}

bool WinHelp(HWND owner, const std::string& bookPath, UINT command, uintptr_t data) {
  // Closing comes before the page check, so it works without a book.
  if (command == HELP_QUIT) {
    TheBackend().CloseHelp();
    return true;
  }
  std::string page = HelpPagePath(bookPath, command, data);
  struct stat info;
  // A folder of that name counts as missing too.
  if (stat(page.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return TheBackend().ShowHelpPage(page);
}
