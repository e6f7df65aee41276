/*
 * Fixes the integers for time marks, file types, load and save modes, colours, alignments and
 * chart modes, and the leg limits of a class. Each value is written out, so a new entry does not
 * renumber the others.
 */
#pragma once

// The public enumerations of the lap-analysis library, with their values.
namespace Telvane2 {

// The marks are zero or below, so a lap time above zero is never taken for one.
enum LapTimeConst { TV_TIME_DISQ = -2, TV_TIME_SKIP = -1, TV_TIME_NODATA = 0 };

enum TvLapFileTypeConst {
  TV_FILETYPE_AUTODETECT = 0,
  TV_FILETYPE_UNKNOWN = 1,
  TV_FILETYPE_TELVANE2 = 2,
  TV_FILETYPE_TELVANE1 = 3,
  TV_FILETYPE_SPORTIDENT = 4,
  TV_FILETYPE_OEVENT = 5,
  TV_FILETYPE_IMPORT_ONLY = 6,
  TV_FILETYPE_IOF_XML_20_RESULT = 7,
};

// Bit fields: the low twelve bits carry the base mode, the high values are flags.
enum TvLapFileLoadModeCosnt {
  TV_LOADMODE_NORMAL = 0,
  TV_LOADMODE_APPEND = 1,
  // The two merge modes share bit 16, so compare the masked base as a whole number. Merging by
  // name with new data first is 17 + 16384 = 16401, and 16401 & 4095 gives 17 again.
  TV_LOADMODE_MERGE_ID = 16,
  TV_LOADMODE_MERGE_NAME = 17,
  TV_LOADMODE_NOTADD_NEWDATA = 4096,
  TV_LOADMODE_PRIORITY_ORIGINAL = 8192,
  TV_LOADMODE_PRIORITY_NEWDATA = 16384,
};

enum TvLapFileSaveModeCosnt { TV_SAVEMODE_NORMAL = 0, TV_SAVEMODE_FULL = 1 };

// Numbered differently from the print alignments below, where left is 0: a bare cast would turn
// left (2) into right.
enum TvAlignTypeConst { TV_ALIGN_CENTER = 0, TV_ALIGN_RIGHT = 1, TV_ALIGN_LEFT = 2 };

// Up to 19 each cell colour is even and its title the next odd number; the rank colours have no
// titles.
enum TvColorTypeConst {
  TV_COLOR_NAME = 0,
  TV_COLOR_NAME_TITLE = 1,
  TV_COLOR_RESULT = 2,
  TV_COLOR_RESULT_TITLE = 3,
  TV_COLOR_LAP = 4,
  TV_COLOR_LAP_TITLE = 5,
  TV_COLOR_SPLIT = 6,
  TV_COLOR_SPLIT_TITLE = 7,
  TV_COLOR_RELATIVE = 8,
  TV_COLOR_RELATIVE_TITLE = 9,
  TV_COLOR_MISS = 10,
  TV_COLOR_MISS_TITLE = 11,
  TV_COLOR_CRUISE_MISSRATE = 12,
  TV_COLOR_CRUISE_MISSRATE_TITLE = 13,
  TV_COLOR_MISSTOTAL = 14,
  TV_COLOR_MISSTOTAL_TITLE = 15,
  TV_COLOR_RELATIVETOTAL = 16,
  TV_COLOR_RELATIVETOTAL_TITLE = 17,
  TV_COLOR_NOMISS = 18,
  TV_COLOR_NOMISS_TITLE = 19,
  TV_COLOR_RANK1 = 20,
  TV_COLOR_RANK2 = 21,
  TV_COLOR_RANK3 = 22,
};

enum PrintBookAlignConst { PRINTBOOK_ALIGN_LEFT = 0, PRINTBOOK_ALIGN_CENTER = 1, PRINTBOOK_ALIGN_RIGHT = 2 };
enum PrintBookValignConst { PRINTBOOK_VALIGN_TOP = 0, PRINTBOOK_VALIGN_MIDDLE = 1, PRINTBOOK_VALIGN_BOTTOM = 2 };
enum OrvikPrintAlignType { opatLeft = 0, opatCenter = 1, opatRight = 2, opatEqual = 3 };
enum OrvikPrintValignType { opvtTop = 0, opvtMiddle = 1, opvtBottom = 2, opvtEqual = 3 };
enum OrvikPrintOrientationType { opotPortrate = 0, opotLandscape = 1 };
enum OrvikTextAutoScaleType { otastNone = 0, otastRatioFixed = 1, otastJustFit = 2 };
enum TvConfigFolderConst { TV_CONFIG_FOLDER_SYSTEM = 0, TV_CONFIG_FOLDER_DATA = 1 };
enum TvChartModeConst {
  TV_CHART_NORMAL = 0,
  TV_CHART_REALTIME = 1,
  TV_CHART_RELATIVE = 2,
  TV_CHART_RELATIVE_110 = 3,
  TV_CHART_RELATIVE_130 = 4,
  TV_CHART_CRUISE_MISSRATE = 5,
  TV_CHART_CRUISE_HALFRATIO = 6,
  TV_CHART_QUILLON = 7,
};
enum TvPrintAnalysisModeConst {
  TV_PRINT_ANALYSIS_STANDARD = 0,
  TV_PRINT_ANALYSIS_LAPTIME = 1,
  TV_PRINT_ANALYSIS_SPLITTIME = 2,
};

// The highest leg slot of a runner record and the most controls a class holds.
inline constexpr int kMaxLegIndex = 50;
// One less than the highest slot, because the finish leg takes the slot after the last control: 49
// + 1 = 50. Change both together.
inline constexpr int kMaxControlCount = 49;

}  // namespace Telvane2
