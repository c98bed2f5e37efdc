/*
 * Wraps a screen's handlers in a touch listener and a key listener, both registered against the
 * screen's node; each touch is converted to the screen's space before its handler sees it.
 */
#include "ScreenInput.h"

#include "input/event_dispatcher.h"
#include "input/keyboard_listener.h"
#include "input/touch_listener.h"
#include "scene/node.h"

void listenForInput(tide::Node* screen, ScreenInput input) {
    auto* touches = tide::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    auto inScreen = [screen](tide::Touch* touch) { return screen->convertTouchToNodeSpace(touch); };
    // Each lambda keeps its own copy of its handler, because input ends with this call; screen is
    // held only as a raw pointer.
    touches->onTouchBegan = [began = input.began, inScreen](tide::Touch* touch, tide::Event*) {
        // With no handler this returns false, so the touch is not claimed.
        return began && began(inScreen(touch));
    };
    touches->onTouchMoved = [moved = input.moved, inScreen](tide::Touch* touch, tide::Event*) {
        if (moved) moved(inScreen(touch));
    };
    touches->onTouchEnded = [ended = input.ended, inScreen](tide::Touch* touch, tide::Event*) {
        if (ended) ended(inScreen(touch));
    };
    screen->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, screen);

    auto* keys = tide::EventListenerKeyboard::create();
    keys->onKeyReleased = [back = input.back](tide::KeyCode, tide::Event*) {
        if (back) back();
    };
    screen->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, screen);
}
