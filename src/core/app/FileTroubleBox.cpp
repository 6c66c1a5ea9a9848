#include "core/app/FileTroubleBox.h"

#include "core/forms/FormOps.h"

namespace torvin {

std::string FileTroubleText(KeptFile file, const std::string& path) {
  const std::string at = path.empty() ? std::string() : " " + path;
  switch (file) {
    case KeptFile::Settings:
      return "The Settings File" + at + " Could Not Be Written: The Settings Changed In This Run Are Lost. ";
    case KeptFile::Journal:
      return "The Journal" + at + " Cannot Be Written: Pending Requests Will Not Survive A Crash. The Server Goes On. ";
    case KeptFile::ServedLog:
      return "The Log Of Served Requests" + at + " Cannot Be Written. The Server Goes On. ";
    case KeptFile::LogFile:
      return "The Log File" + at + " Cannot Be Written. The Server Goes On. ";
  }
  return {};
}

void FileTroubleBox::CannotWrite(KeptFile file, const std::string& path) {
  if (!told_.insert(file).second) return;
  const std::string text = FileTroubleText(file, path);
  if (file == KeptFile::Settings) {
    Show(text);
    return;
  }
  loop_.Post([this, text] { Show(text); });
}

void FileTroubleBox::Show(const std::string& text) {
  NotOnTopWhile notOnTop(mainForm_);
  dialogs_.MessageBox("ERROR", text, BoxButtons::Ok);
}

}  // namespace torvin
