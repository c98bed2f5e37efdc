// Reading back what a run of the player leaves behind: its trace of JSON lines, and the
// pictures it saves.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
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

inline tide::Image decodePng(const std::string& path) {
    tide::PngJpegCodec codec;
    tide::Image image;
    std::string error;
    EXPECT_TRUE(codec.decode(readWhole(path), image, error)) << path << ": " << error;
    return image;
}

}  // namespace player
