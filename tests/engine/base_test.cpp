/*
 * Checks the basic building blocks on their own, without a director or a scene: rectangle and
 * transform arithmetic, conversions of stored values, escaping of text for the log, and reference
 * counting. The tests share no state except two process-wide things, the log sink that a capture
 * takes over and the autorelease pool that one test drains. Where several inputs follow one rule
 * they sit in a table, and the failing row is printed with the message.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/utf8.h"
#include "base/value.h"
#include "engine/log_capture.h"

namespace tide {
namespace {

TEST(Rect, EmptyRectanglesHoldNoPointAndMeetNothing) {
    struct Case {
        Rect rect;
        Vec2 point;
        bool contains;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5}, true},
        {{0, 0, 10, 10}, {10, 10}, true},  // edges count
        {{0, 0, 10, 10}, {10.01f, 5}, false},
        {{5, 5, 0, 10}, {5, 6}, false},  // zero width
        {{5, 5, 10, 0}, {6, 5}, false},  // zero height
        {{5, 5, 0, 0}, {5, 5}, false},   // a node at scale 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.containsPoint(c.point), c.contains)
            << c.rect.origin.x << "," << c.rect.origin.y << " " << c.rect.size.width << "x"
            << c.rect.size.height << " vs " << c.point.x << "," << c.point.y;
    }
    // The two share just the corner (10, 10), and edges belong to a rectangle, so they meet.
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(11, 0, 5, 5)));
    // This one lies inside the big rectangle, yet having no area it meets nothing.
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(5, 5, 0, 0)));
}

TEST(AffineTransform, ClockwiseRotationAndComposition) {
    // A node's rotation turns clockwise: +90 takes the x axis onto -y.
    Vec2 p = AffineTransform::rotationClockwise(90).apply(Vec2{1, 0});
    // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly zero
    // in floating point.
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, -1.0f, 1e-6f);

    AffineTransform scaleThenMove =
        AffineTransform::scale(2, 3).followedBy(AffineTransform::translation(10, 20));
    // Order matters: (1, 1) scales to (2, 3) and then moves to (12, 23). Moving first would give
    // (22, 63).
    EXPECT_EQ(scaleThenMove.apply(Vec2{1, 1}), (Vec2{12, 23}));
    Vec2 back = scaleThenMove.inverted().apply(Vec2{12, 23});
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);

    Rect box = AffineTransform::rotationClockwise(45).apply(Rect(0, 0, 2, 2));
    // A rotated rectangle comes back as the upright box around it, here as wide as the square's
    // diagonal, about 2.83.
    EXPECT_NEAR(box.size.width, 2.0f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box.size.height, 2.0f * std::sqrt(2.0f), 1e-5f);
}

TEST(Value, LenientConversionsOfStoredText) {
    EXPECT_FLOAT_EQ(Value("412.50").asFloat(), 412.5f);
    EXPECT_EQ(Value("89").asInt(), 89);
    EXPECT_EQ(Value("not a number").asInt(), 0);
    EXPECT_EQ(Value("").asFloat(), 0.0f);
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_FALSE(Value().asBool());
    EXPECT_EQ(Value(1e300).asInt(), 2147483647);  // clamps instead of overflowing
}

TEST(Value, NestedContainersCopyDeeply) {
    ValueMap inner{{"PosX", Value("1.5")}};
    ValueMap outer{{"Obj", Value(inner)}, {"List", Value(ValueVector{Value(1), Value("a")})}};
    Value original(outer);
    Value copy = original;
    // Writes through two levels of the copy. If the inner map were shared, the original would read
    // 9 below.
    copy.asValueMap()["Obj"].asValueMap()["PosX"] = Value("9");
    EXPECT_FLOAT_EQ(valueForKey(valueForKey(original.asValueMap(), "Obj").asValueMap(), "PosX").asFloat(), 1.5f);
    EXPECT_EQ(valueForKey(original.asValueMap(), "List").asValueVector().size(), 2u);
    EXPECT_TRUE(valueForKey(original.asValueMap(), "missing").isNull());
    EXPECT_TRUE(Value(5).asValueMap().empty());
}

// Adds one to the caller's counter on destruction, so the counter must outlive the objects.
class Counted : public Ref {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST(PrintableText, WhatATerminalWouldNotShowAsItIsIsEscaped) {
    const std::pair<std::string, const char*> cases[] = {
        {"Image_Save.png", "Image_Save.png"},
        {"Meerjungfrau €🧜 a\\b", "Meerjungfrau €🧜 a\\b"},
        {std::string("4\0" "2", 3), "4\\x002"},
        {"line\nnext\ttab\r", "line\\x0anext\\x09tab\\x0d"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"bad \xff\xfe cut \xe2\x82", "bad \\xff\\xfe cut \\xe2\\x82"},
        {"c1 \xc2\x85 and \xe2\x80\xa8", "c1 \\u0085 and \\u2028"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"cut \xf0\x9f\xa7", "cut \\xf0\\x9f\\xa7"},
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(printableText(text), printable) << printable;
        // This holds because a backslash itself passes through unescaped.
        EXPECT_EQ(printableText(printableText(text)), printable) << "printable text stays as it is";
    }
    LogCapture log;
    logMessage(LogLevel::Warning, "test", "file \"%s\"", "a\x1b]0;title\x07.png");
    EXPECT_TRUE(log.has(LogLevel::Warning, {"file \"a\\x1b]0;title\\x07.png\""})) << log.all();
}

TEST(Ref, AutoreleasedObjectsLiveUntilTheDrainUnlessRetained) {
    int destroyed = 0;
    auto* loose = new Counted(&destroyed);
    loose->autorelease();
    auto* owned = new Counted(&destroyed);
    owned->autorelease();
    // The pool and this pointer now each hold a count, so the drain takes it from two to one.
    RefPtr<Counted> kept(owned);

    EXPECT_EQ(destroyed, 0);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);  // only the loose one
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept.reset();
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace tide
