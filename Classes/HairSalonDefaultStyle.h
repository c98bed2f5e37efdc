// Her default hairdo, the one every visit to the salon starts with: a straight fringe with a
// curly lock swept across it, long straight sides with ringlets at her temples, and long hair
// down her back.
//
// The hairdo is a table of one row per strand, by layer and index: the strand's rotation, its
// length (a factor of full length) and its style. The layout file lists the strand roots in
// the same order, part by part of the hairdo (see assets/generator/hair_salon_layout.cpp), so
// that the rows land on the roots they were written for.
//
// The table is plain data, with nothing of the engine, so that the asset generator draws its
// review picture of the hairdo from the very rows the salon applies.
#pragma once

namespace hair_salon {

// Strand styles.
inline constexpr int kStraight = 1;
inline constexpr int kCurly = 2;
inline constexpr int kSoftCurly = 3;

// The table styles front strands 0 to 241 and back strands 0 to 228; a layout file should list
// at least as many.
inline constexpr int kStyledFrontStrands = 242;
inline constexpr int kStyledBackStrands = 229;

struct DefaultStrand {
    float rotation;  // degrees, clockwise from pointing up
    float length;    // vertical scale over PY
    int style;       // 1 straight, 2 curly, 3 soft curly
};

// Front strand i below kStyledFrontStrands, back strand i below kStyledBackStrands.
DefaultStrand defaultFrontStrand(int i);
DefaultStrand defaultBackStrand(int i);

}  // namespace hair_salon
