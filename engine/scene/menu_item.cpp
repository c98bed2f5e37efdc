/*
 * Keeps a button's three optional images as child nodes and shows at most one of them. The image
 * setters go through replaceImage(), which swaps the child, and each state change ends in
 * showCurrentImage(), which sets visibility from the enabled and selected flags. Activation only
 * runs the callback and leaves the flags alone.
 */
#include "scene/menu_item.h"

#include "scene/sprite.h"

namespace tide {

namespace {

Node* imageFromFile(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Callback callback = callback_;  // the callback may replace itself
    callback(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    MenuItemImage* item = createInitialized<MenuItemImage>();
    item->setNormalImage(normalFile);
    item->setSelectedImage(selectedFile);
    item->setDisabledImage(disabledFile);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemImage::replaceImage(RefPtr<Node>& slot, Node* image) {
    // Setting the same node again must not remove it and stop its actions.
    if (slot.get() == image) return;
    if (slot) removeChild(slot.get(), true);
    slot = image;
    if (image) {
        // Lines up the bottom-left corners, whatever anchor the image came with.
        image->setAnchorPoint({0.0f, 0.0f});
        image->setPosition(0.0f, 0.0f);
        addChild(image);
    }
    // Removing the normal image leaves the last size, so the touch area stays.
    if (normal_) setContentSize(normal_->getContentSize());
    // A newly added image may be visible, so the choice is made again.
    showCurrentImage();
}

void MenuItemImage::setNormalImage(Node* image) { replaceImage(normal_, image); }
void MenuItemImage::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemImage::setDisabledImage(Node* image) { replaceImage(disabled_, image); }
void MenuItemImage::setNormalImage(const std::string& file) { setNormalImage(imageFromFile(file)); }
void MenuItemImage::setSelectedImage(const std::string& file) { setSelectedImage(imageFromFile(file)); }
void MenuItemImage::setDisabledImage(const std::string& file) { setDisabledImage(imageFromFile(file)); }

void MenuItemImage::showCurrentImage() {
    Node* shown = normal_.get();
    // Disabled wins over selected: an item disabled under a finger shows its disabled image, or
    // the normal one if it has none, and never the selected one.
    if (!isEnabled() && disabled_) shown = disabled_.get();
    if (isEnabled() && isSelected() && selected_) shown = selected_.get();
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

}  // namespace tide
