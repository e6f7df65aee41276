#pragma once

namespace OrvikClient2 {

// The kind of one node of a print document.
enum OrvikPrintItemType {
  opitStatic = 0,
  opitFlow = 1,
  opitArea = 2,
  opitList = 3,
  opitListHead = 4,
  opitListFoot = 5,
  opitColumnHead = 6,
  opitColumnFoot = 7,
  opitLine = 8,
  opitText = 9,
  opitFormedText = 10,
  opitImage = 11,
  opitBorder = 12,
  opitSeparator = 13,
  opitMessageBox = 14,
};

enum OrvikPrintAlignType { opatLeft = 0, opatCenter = 1, opatRight = 2, opatEqual = 3 };

enum OrvikPrintValignType { opvtTop = 0, opvtMiddle = 1, opvtBottom = 2, opvtEqual = 3 };

// Blanks of a text value.
enum OrvikPrintTextSpaceType { optstNone = 0, optstTrim = 1, optstDelete = 2 };

// A text longer than its box.
enum OrvikPrintTextOverFlowType { optoftNone = 0, optoftHidden = 1, optoftNewLine = 2 };

// How a list or a flow area set continues when it does not fit.
enum OrvikPrintFlowType { opftNormal = 0, opftSingleColumn = 1, opftSinglePage = 2 };

// The spellings are the document format's own.
enum OrvikPrintOrientationType { opotPortrate = 0, opotLandscape = 1 };

enum OrvikTextAutoScaleType { otastNone = 0, otastRatioFixed = 1, otastJustFit = 2 };

// Layout progress of a working list or flow area set during pagination.
enum PrintItemStatus { kPrintNotStarted = 0, kPrintStarted = 1, kPrintFinished = 2 };

}  // namespace OrvikClient2
