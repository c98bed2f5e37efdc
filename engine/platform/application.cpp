/*
 * Keeps a process-wide pointer to the application constructed last, and turns the platform's
 * locale string into a two-letter lower-case language code.
 */
#include "platform/application.h"

#include <cctype>

#include "base/log.h"

namespace tide {

namespace {

Application*& current() {
    static Application* application = nullptr;
    return application;
}

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

Application::Application() { current() = this; }

Application::~Application() {
    // An older application destroyed after a newer one was made must not clear the newer one's
    // pointer.
    if (current() == this) current() = nullptr;
}

Application* Application::getInstance() { return current(); }

void Application::setCurrentLanguageCode(const std::string& locale) {
    // The third character must not be a letter: "pt-BR" gives "pt", while "eng" is refused.
    bool twoLetters = locale.size() >= 2 && isLetter(locale[0]) && isLetter(locale[1]) &&
                      (locale.size() == 2 || !isLetter(locale[2]));
    if (!twoLetters) {
        TIDE_LOG_ERROR("application: device language \"%s\" is not a two-letter code; keeping \"%s\"",
                       locale.c_str(), languageCode_.c_str());
        return;
    }
    languageCode_ = {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
                     static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

}  // namespace tide
