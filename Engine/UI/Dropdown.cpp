/*
 * Shows one chosen option and opens a list of rows copied from a template. The list of rows
 * doubles as the open state: open() fills it, close() empties it and destroys the objects. show()
 * keeps the index in range and sets the caption, and setValue() adds the event.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::describe(Fields<Dropdown>& fields) {
    fields.inherit<Selectable>();
    fields.field<&Dropdown::labels>("options");
    ENGINE_FIELDS(fields, caption, popup, backdrop, itemTemplate, longestList, chosenTint, onValueChanged);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    // Open rows carry the indices of the old options.
    close();
    labels = std::move(options);
    show(chosen);
}

void Dropdown::setValue(int index) {
    const int former = chosen;
    show(index);
    // Compared after clamping: with three options and 2 chosen, setting 9 raises nothing.
    if (chosen != former) onValueChanged.raise(chosen);
}

void Dropdown::onWake() {
    backdrop->onClick.listen(this, &Dropdown::close);
    show(chosen);
}

void Dropdown::onUpdate() {
    if (isOpen() && !isInteractable()) close();
}

void Dropdown::open() {
    // Without options there would be no current row to select below.
    if (isOpen() || labels.empty()) return;
    popup->setActive(true);
    for (int index = 0; index < std::ssize(labels); ++index) addRow(index);
    placeList();

    Button& current = *rows.at(static_cast<std::size_t>(chosen));
    current.colors.normal = chosenTint;
    current.select();
    // Has to follow placeList(), which resets the scroll position.
    current.object().getInParents<ScrollView>()->reveal(current.box());
}

void Dropdown::close() {
    if (!isOpen()) return;
    // The rows are taken out first, so isOpen() is already false while they are destroyed.
    for (const Ref<Button>& row : std::exchange(rows, {})) row->object().destroy();
    popup->setActive(false);
    select();
}

void Dropdown::addRow(int index) {
    const Ref<Object> made = instantiate(&itemTemplate->object(), itemTemplate->object().parent());
    made->name = labels.at(static_cast<std::size_t>(index));
    made->setActive(true);
    made->getInChildren<Text>()->setText(made->name);

    const Ref<Button> row = made->get<Button>();
    row->onClick.listen(this, [this, index] {
        // Closing first lets listeners of the value find the list closed.
        close();
        setValue(index);
    });
    row->navigation.mode = NavigationMode::Explicit;
    if (!rows.empty()) {
        row->navigation.up = rows.back();
        rows.back()->navigation.down = row;
    }
    rows.push_back(row);
}

/// Makes the list as long as its rows and hangs it below the control, or as low as the canvas lets it go.
void Dropdown::placeList() {
    // The new rows must be laid out before the content's size is read.
    service<Interface>().settleLayouts();
    const Ref<ScrollView> view = rows.front()->object().getInParents<ScrollView>();
    Box& list = view->box();
    // The height of the list around its viewport. A list of 200 with a viewport of 180 and content
    // of 400 becomes 420 high.
    const float frame = list.size().y - view->viewport().size().y;
    list.setHeight(std::min(view->content->size().y + frame, longestList));

    // The overhang is measured from the normal place, not from where the last opening left the
    // list.
    list.setAnchoredPosition({0, 0});
    const float overhang = object().getInParents<Canvas>()->box().worldRect().min.y - list.worldRect().min.y;
    // The overhang is in world units: 0.5 at a scale of 0.01 lifts the list by 50.
    list.setAnchoredPosition({0, std::max(overhang, 0.0F) / object().worldScale().y});
    view->setVerticalNormalizedPosition(1);
}

void Dropdown::show(int index) {
    // The outer max comes last, so an empty list, whose upper bound is -1, gives 0.
    chosen = std::max(0, std::min(index, static_cast<int>(labels.size()) - 1));
    caption->setText(labels.empty() ? "" : labels[static_cast<std::size_t>(chosen)]);
}

}  // namespace engine
