// Reading back what a run of the player leaves behind: its trace of JSON lines, and the
// pictures it saves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "backends/png_jpeg_codec.h"

namespace player {

using nlohmann::json;

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every line of the trace, each of which must be a JSON object with a time and an event.
inline std::vector<json> readTrace(const std::string& path) {
    std::vector<json> events;
    std::ifstream in(path);
    double last = 0.0;
    for (std::string line; std::getline(in, line);) {
        json event = json::parse(line, nullptr, false);
        EXPECT_TRUE(event.is_object()) << line;
        if (!event.is_object()) continue;
        EXPECT_TRUE(event["t"].is_number() && event["ev"].is_string()) << line;
        EXPECT_GE(event["t"].get<double>(), last) << "time went back: " << line;
        last = event["t"].get<double>();
        events.push_back(event);
    }
    return events;
}

inline std::vector<json> eventsNamed(const std::vector<json>& events, const std::string& name) {
    std::vector<json> found;
    for (const json& event : events) {
        if (event["ev"] == name) found.push_back(event);
    }
    return found;
}

// The screens handed to the director, in order.
inline std::vector<std::string> sceneNames(const std::vector<json>& events) {
    std::vector<std::string> names;
    for (const json& scene : eventsNamed(events, "scene")) names.push_back(scene["name"].get<std::string>());
    return names;
}

// The host calls of a trace as "method(argument, ...)".
inline std::vector<std::string> hostCalls(const std::vector<json>& events) {
    std::vector<std::string> calls;
    for (const json& event : eventsNamed(events, "host")) {
        std::string call = event["method"].get<std::string>() + "(";
        for (const json& argument : event["args"]) {
            call += (call.back() == '(' ? "" : ", ") + argument.get<std::string>();
        }
        calls.push_back(call + ")");
    }
    return calls;
}

// The share as the trace tells it: the picture written at `picturePath`, then handed to the
// host by its name, which answers once it is done with it.
inline void expectPictureWrittenThenShared(const std::vector<json>& events, const std::string& picturePath) {
    std::size_t saved = events.size(), offered = events.size(), answered = events.size();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        if (e["ev"] == "saved" && e["path"] == picturePath && saved == events.size()) saved = i;
        if (e["ev"] == "host" && e["method"] == "SaveImageAndroidJNI") offered = i;
        if (e["ev"] == "host-callback" && e["name"] == "saveShareCallback") answered = i;
    }
    ASSERT_LT(saved, events.size()) << "no " << picturePath;
    ASSERT_LT(offered, events.size()) << "the host was not asked to share";
    EXPECT_GT(events[saved]["bytes"].get<long>(), 0);
    EXPECT_LT(saved, offered);
    EXPECT_EQ(events[offered]["args"], json::array({"Image_Save.png"}));
    EXPECT_LT(offered, answered);
}

inline tide::Image decodePng(const std::string& path) {
    tide::PngJpegCodec codec;
    tide::Image image;
    std::string error;
    EXPECT_TRUE(codec.decode(readWhole(path), image, error)) << path << ": " << error;
    return image;
}

struct Box {
    int x0, y0, x1, y1;  // pixels of a frame, top row 0
};

// The mean difference of the colour channels of `frame` inside the box and of `other` at the
// same place, 0 to 255. `other` may be larger (the shared picture of a small screen is as fine
// as the art); its pixels are then averaged over the block each frame pixel stands for.
inline double meanDifference(const tide::Image& frame, const tide::Image& other, Box box) {
    auto channel = [](const tide::Image& image, int x, int y, int c) {
        return int(image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 4 + c]);
    };
    // The pixels of `other` from the one under frame pixel `i` to the one under `i + 1`.
    auto span = [](int i, int frameSide, int otherSide) {
        int first = i * otherSide / frameSide;
        return std::pair{first, std::max(first + 1, (i + 1) * otherSide / frameSide)};
    };
    double sum = 0.0;
    long count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        auto [top, bottom] = span(y, frame.height, other.height);
        for (int x = box.x0; x < box.x1; ++x) {
            auto [left, right] = span(x, frame.width, other.width);
            for (int c = 0; c < 3; ++c) {
                double block = 0.0;
                for (int oy = top; oy < bottom; ++oy) {
                    for (int ox = left; ox < right; ++ox) block += channel(other, ox, oy, c);
                }
                sum += std::abs(channel(frame, x, y, c) - block / ((bottom - top) * (right - left)));
                ++count;
            }
        }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
}

struct Region {
    const char* what;
    Box box;
};

// The picture at `picturePath` (the screen's shape, at least 768 pixels across) shows what the
// screenshot at `screenPath` shows in `kept`, to within `tolerance`, but leaves out each of
// `leftOut`.
inline void expectPictureOfTheScreenWithout(const std::string& picturePath, const std::string& screenPath,
                                            std::initializer_list<Region> leftOut, Region kept, double tolerance) {
    tide::Image picture = decodePng(picturePath);
    tide::Image screen = decodePng(screenPath);
    ASSERT_EQ(picture.width, std::max(screen.width, 768)) << "as fine as the screen, or as the art";
    ASSERT_EQ(picture.height, std::lround(double(screen.height) * picture.width / screen.width)) << "the screen's shape";
    for (const Region& region : leftOut) {
        EXPECT_GT(meanDifference(screen, picture, region.box), 40.0) << region.what << " is in the picture";
    }
    EXPECT_LT(meanDifference(screen, picture, kept.box), tolerance) << "the picture does not show " << kept.what;
}

}  // namespace player
