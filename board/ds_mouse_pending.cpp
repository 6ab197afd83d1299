// Steps of the board's mouse handlers that belong to the region, stamp, paste, waiting-text
// and selection tools. The handlers in ds_mouse.cpp call them at their place in the order;
// until those tools are built each one does nothing. Whoever builds a tool moves its
// step's body to that tool's own file and deletes it here.

#include "board/ds.h"

void ds::PaintOpenedPicture(float, float) {}
void ds::LassoPress(int, int, float, float) {}
void ds::SelectionPress(int, int, float, float) {}
void ds::DropCutOut(float, float) {}
void ds::PaintStamp(float, float) {}
void ds::StartStamping() {}
void ds::PasteClipboard(float, float, double) {}
void ds::StampFollows(float, float) {}
void ds::SelectionRubberBand(int, int, float, float) {}
void ds::RegionOutlineFollows(int, float, float) {}
void ds::LassoSegment(float, float) {}
void ds::OpenedPictureFollows(float, float) {}
void ds::LassoRelease(int, int, float, float) {}
void ds::SelectionRelease(int, int, float, float) {}
void ds::PrintWaitingText() {}
void ds::CaptureRegion(int, bool) {}
void ds::SaveRegion(int) {}
