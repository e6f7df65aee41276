#pragma once

namespace OrvikClientCtrl2 {

// The measures of the rank-change chart, in twips: those of its design, and
// more wherever its texts need more room in the program's fonts, so that no
// text is cut or covered by what is drawn after it.
struct RankChangeLayout {
  // Where the rows start; the symbols stand to their left.
  float rowOriginX = 600;
  float rowWidth = 3300;
  float rowHeight = 270;
  // Where a row's name starts; its rank ends 90 before it.
  float nameLeft = 480;
  // Where the marker labels end, beyond the rows' right edge.
  float lineLabelEnd = 660;
  // Where the boxes start.
  float boxOriginX = 4800;
  float boxWidth = 1560;
  float boxHeight = 210;
};

}  // namespace OrvikClientCtrl2
