#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Selectable.h"

namespace engine {

class Button;
class Text;

/// A control that shows one of several options, and a list of them all when it is clicked.
class Dropdown final : public Selectable {
public:
    static void describe(Fields<Dropdown>& fields);

    Ref<Text> caption;
    Ref<Object> popup;         ///< Active while the list is open.
    Ref<Button> backdrop;      ///< Behind the list; a click on it closes the list.
    Ref<Button> itemTemplate;  ///< An inactive row with a text, in the content of the list's scroll view.
    float longestList = 560;   ///< More rows than fit into this height scroll.
    Color chosenTint{1, 0.85F, 0.54F, 1};
    Event<int> onValueChanged;

    /// Replaces the options, and silently keeps the value among them.
    void setOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 without options.
    int value() const { return chosen; }
    /// Keeps the index among the options, and raises `onValueChanged` when it changes.
    void setValue(int index);

    bool isOpen() const { return !rows.empty(); }
    /// Closes the list, as a click beside it does, and leaves the control selected.
    void close();

    void onSubmit() override { open(); }

private:
    void onWake() override;
    void onUpdate() override;
    void onDisable() override { close(); }
    void open();
    void addRow(int index);
    void placeList();
    void show(int index);

    std::vector<std::string> labels;
    int chosen = 0;
    std::vector<Ref<Button>> rows;
};

}  // namespace engine
