/*
 * Opens and closes two decoy windows in the MDI area. Their controls have no press handlers, and
 * closing finds them by caption, so no handles are kept between the two calls.
 */
#include "sim/LookAlikes.h"

namespace torvin::sim {

namespace {
constexpr const char* kInstantMessageCaption = "Instant Message From: Kestrel";
constexpr const char* kFilingCabinetCaption = "Personal Filing Cabinet";
}  // namespace

void OpenLookAlikes(ClientCore& core) {
  if (!core.options.showLookAlikes) return;
  const Hwnd cabinet = core.Open(core.mdi, "AOL Child", kFilingCabinetCaption);
  const Hwnd rows = core.Control(cabinet, "_AOL_Tree");
  // Both rows carry data 0, whereas MailWindows gives each folder mail it lists a record number as
  // its data.
  core.tree.Items(rows) = {{"03/14/99\tKestrel\tRe: tonight's list", 0}, {"02/02/99\tWrenFeather\tOld favourites", 0}};
  core.Control(cabinet, "_AOL_Icon", "Read");
  core.Control(cabinet, "_AOL_Icon", "Delete");

  const Hwnd im = core.Open(core.mdi, "AOL Child", kInstantMessageCaption);
  core.Control(im, "_AOL_Static", "Kestrel:");
  core.Control(im, "RICHCNTL", "Kestrel: are you serving tonight?");
  core.Control(im, "RICHCNTL");
  core.Control(im, "_AOL_Icon", "Send");
  core.Control(im, "_AOL_Icon", "Cancel");
}

void CloseLookAlikes(ClientCore& core) {
  // Runs whether or not the option was set, and looks up one window for each caption.
  for (const char* caption : {kInstantMessageCaption, kFilingCabinetCaption}) core.Close(core.MdiChild(caption));
}

}  // namespace torvin::sim
