// Her default hairdo, the one every visit to the salon starts with: a straight fringe with a
// curly lock swept across it, long straight sides with ringlets at her temples, and long hair
// down her back.
//
// The hairdo is a table of one row per strand, by layer and index: the strand's rotation, its
// length (a factor of full length) and its style. The layout file lists the strand roots in
// the same order, part by part of the hairdo (see assets/generator/hair_salon_layout.cpp), so
// that the rows land on the roots they were written for.
#pragma once

namespace hair_salon {

struct DefaultStrand {
    float rotation;  // degrees, clockwise from pointing up
    float length;    // vertical scale over PY
    int style;       // 1 straight, 2 curly, 3 soft curly
};

// Front strands 0 to 241 and back strands 0 to 228 (HairSalon::kStyledFrontStrands and
// kStyledBackStrands).
DefaultStrand defaultFrontStrand(int i);
DefaultStrand defaultBackStrand(int i);

}  // namespace hair_salon
