/*
 * Builds a tabbed popup of everything the spawn gun can place, and drives it by keyboard.
 * BuildSpawnMenu makes one tab button and one grid of items for each spawn mode, then gives the
 * grids to the pooling manager and the tabs to the menu component. Clicks go through listeners to
 * the tab titles, the items and the manager; keys press those same buttons, so both take one path.
 * Tab order, grid order and the spawn mode's number must agree, because one index serves for all
 * three.
 */
#include "content/ui/SpawnMenu.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/art/PropIcons.h"
#include "content/templates/Props.h"
#include "content/ui/BannerSafeArea.h"
#include "content/ui/GameCanvas.h"
#include "content/ui/KeyShortcut.h"
#include "content/ui/Painter.h"
#include "content/ui/UiKit.h"
#include "core/vocabulary/Enums.h"
#include "frontline/Character.h"
#include "modes/RunningMode.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "spawn/Choose_Npc_Item.h"
#include "spawn/ListTitleUi.h"
#include "spawn/PoolingManager.h"
#include "spawn/PoolingObjectManager.h"
#include "spawn/Popup_Choose_Npc.h"
#include "spawn/TitleUiButton.h"
#include "spawn/UiManager.h"
#include "tools/Switch_Gun_Box.h"

namespace content::ui {

using namespace platform;

namespace {

constexpr Vector2 kCardSize{1760, 940};
constexpr Vector2 kTabSize{300, 100};
// Five tabs 320 apart and 300 wide leave gaps of 20 and span 4 * 320 + 300 = 1580, inside the
// card's 1760.
constexpr float kTabStep = 320;
constexpr float kTabsTop = -180;  ///< from the card's top edge
constexpr Vector2 kGridSize{1600, 610};
// The grid hangs from this line, so its bottom is at -305 - 610 = -915, 25 above the card's lower
// edge.
constexpr float kGridTop = -305;
constexpr Vector2 kCellSize{290, 290};
// Chosen to fill the grid exactly: 4 * 327.5 + 290 = 1600 across and 320 + 290 = 610 down. That is
// two rows of five; an eleventh item would start below the grid.
constexpr Vector2 kCellStep{327.5f, 320};
constexpr int kColumns = 5;
constexpr int kFrameWidth = 10;        ///< pixels of the highlight and cursor frames
constexpr float kCursorMargin = 14.f;  ///< the cursor frame's reach beyond the item

// The tool tab's items, in the order of the tool guns' bullets from the orbital strike: label
// and whether a rewarded ad unlocks it.
struct ToolItem {
    std::string_view label;
    bool locked;
};
constexpr std::array<ToolItem, 9> kTools{{{"ORBITAL", true},
                                          {"LEVITATE", false},
                                          {"SHRINK", false},
                                          {"GROW", false},
                                          {"REVIVE", false},
                                          {"VIRUS", false},
                                          {"REMOVE", false},
                                          {"IMMORTAL", false},
                                          {"DEATH", true}}};
// Tool n stands for the bullet state kFirstTool + n, so kTools must keep the enum's order without
// gaps.
constexpr auto kFirstTool = static_cast<int>(State_Bullet::tool_orbital);

constexpr std::array<std::string_view, 5> kTabLabels{"ENEMIES", "NEXTBOTS", "ALLIES", "OBJECTS",
                                                     "TOOLS"};
constexpr int kObjectsTab = 3;
constexpr int kToolsTab = 4;
constexpr std::array<KeyCode, 5> kTabKeys{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                          KeyCode::Alpha4, KeyCode::Alpha5};

// A rounded frame of the cell's size in color, for the highlight of the chosen item and the
// keyboard cursor.
std::shared_ptr<Sprite> Frame(Assets& assets, const std::string& name, Color color) {
    // The sprite is looked up by name before it is painted, so a frame in another color needs a
    // name of its own.
    return PaintedSprite(assets, "ui/spawnmenu/" + name, [color] {
        Painter p(int(kCellSize.x), int(kCellSize.y));
        p.RoundedRectOutline(0, 0, kCellSize.x, kCellSize.y, 26, kFrameWidth, color);
        return p;
    });
}

struct ItemLooks {
    // One set of sprites shared by all items; BuildSpawnMenu fills it by position, so the order of
    // these fields matters.
    std::shared_ptr<Sprite> free, locked, frameFree, frameLocked;
};

// A corner badge of the item: the free mark or the ad marker.
Entity& Badge(Entity& item, const std::string& name, Color color, Icon icon,
              std::string_view label) {
    Entity& badge = item.CreateChild(name);
    // An icon alone needs 64, since it covers 8 to 52; a label widens the badge to 120. The corner
    // radius of 28 is half the height, which gives round ends.
    const Vector2 size(label.empty() ? 64 : 120, 56);
    Place(badge, Vector2(1, 1), Vector2(-14, -14), size);
    AddImage(badge, ShapeSprite(Shape::Flat, int(size.x), int(size.y), 28), color);
    Entity& mark = badge.CreateChild("Icon");
    Place(mark, Vector2(0, 0.5f), Vector2(8, 0), Vector2(44), Vector2(0, 0.5f));
    AddImage(mark, IconSprite(icon), Color::White()).preserveAspect = true;
    if (!label.empty()) {
        Entity& text = badge.CreateChild("Label");
        Place(text, Vector2(1, 0.5f), Vector2(-10, 0), Vector2(60, 50), Vector2(1, 0.5f));
        LabelStyle s;
        s.size = 32;
        s.shadow = false;
        AddLabel(text, "Text", std::string(label), s);
    }
    return badge;
}

// Makes one cell of a grid with its picture, name, badges and highlight, and registers it with the
// popup. The index i is both the cell's place and the number the item reports as its choice, so
// callers must count from 0 in list order.
Choose_Npc_Item& BuildItem(Entity& grid, Popup_Choose_Npc& popup, int i, std::string_view label,
                           bool isTool, const ItemLooks& looks) {
    Entity& e = grid.CreateChild(kSpawnMenuItem + std::string(label));
    // Rows fill from the left: item 7 gets column 2 and row 1, at (655, -320) from the grid's top
    // left.
    const int column = i % kColumns, row = i / kColumns;
    Place(e, Vector2(0, 1), Vector2(float(column) * kCellStep.x, -float(row) * kCellStep.y),
          kCellSize, Vector2(0, 1));
    Image& bg = AddImage(e, looks.free, Color::White(), true);
    Button& button = e.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(bg);

    Entity& icon = e.CreateChild("Icon");
    Place(icon, Vector2(0.5f, 1), Vector2(0, -28), Vector2(128), Vector2(0.5f, 1));
    // No sprite yet: the item component receives this image below and can set its picture.
    Image& iconImage = AddImage(icon, nullptr, Color::White());
    // The pivot is the top middle, so scaling grows the icon downwards: 128 * 1.3 is about 166,
    // ending some 194 below the cell's top and clear of the name, which starts at 218.
    icon.GetTransform().SetLocalScale(Vector3(1.3f, 1.3f, 1));

    Entity& name = e.CreateChild("Name");
    Place(name, Vector2(0.5f, 0), Vector2(0, 14), Vector2(270, 58), Vector2(0.5f, 0));
    LabelStyle s;
    s.size = 34;
    s.color = palette::kInk;
    s.shadow = false;
    AddLabel(name, "Text", std::string(label), s);

    // Both badges are built for every item, and the item component gets a reference to each.
    Entity& select = Badge(e, "Select", palette::kGreen, Icon::Play, "");
    Entity& ads = Badge(e, "Ads", palette::kOrange, Icon::Video, "AD");
    Entity& frame = e.CreateChild("Light Frame");
    Fill(frame);
    Image& frameImage = AddImage(frame, looks.frameFree, Color::White());
    // Starts dark. An active highlight is also how Update recognises the chosen item when a tab
    // opens.
    frame.SetActive(false);

    Choose_Npc_Item& item = e.AddComponent<Choose_Npc_Item>();
    item.popup = Ref<Popup_Choose_Npc>(popup);
    item.index = i;
    item.popupAds = looks.locked;
    item.popupDefault = looks.free;
    item.lightframeAds = looks.frameLocked;
    item.lightframeDefault = looks.frameFree;
    item.icon = Ref<Image>(iconImage);
    item.lightframe = Ref<Image>(frameImage);
    item.bgPopup = Ref<Image>(bg);
    item.select = Ref<Entity>(select);
    item.ads = Ref<Entity>(ads);
    item.isTool = isTool;
    // The listener captures a checked Ref, not the local reference, so a click after the item is
    // gone does nothing.
    const Ref<Choose_Npc_Item> chosen(item);
    button.onClick.AddListener([chosen] {
        if (chosen) chosen->Choose();
    });
    // Appended in the order of the calls, which keeps the position in the list equal to index.
    popup.items.emplace_back(item);
    return item;
}

std::vector<std::string> KindNames(const std::vector<DataPooling>& kinds) {
    std::vector<std::string> names;
    for (const DataPooling& kind : kinds) {
        std::string name = kind.Name;
        // The parameter is unsigned char because toupper is undefined for negative values, which a
        // plain char can hold for letters outside ASCII.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        names.push_back(std::move(name));
    }
    return names;
}

// What each tab lists, by name, in list order.
std::array<std::vector<std::string>, 5> TabContents(const PoolingManager& pooling) {
    // The first three lists come from the manager's pools; the object and tool lists start empty
    // and are filled below.
    std::array<std::vector<std::string>, 5> tabs{KindNames(pooling.dataPoolings),
                                                 KindNames(pooling.dataPoolingNextBox),
                                                 KindNames(pooling.dataPoolingAlly),
                                                 {},
                                                 {}};
    for (templates::Prop prop : templates::kProps) {
        std::string name(templates::PropName(prop));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        tabs[kObjectsTab].push_back(std::move(name));
    }
    for (const ToolItem& tool : kTools) tabs[kToolsTab].emplace_back(tool.label);
    return tabs;
}

void FillToolMenu(Assets& assets, PoolingManager& pooling) {
    // Cleared first, so that filling the same manager again replaces the entries instead of
    // doubling them.
    pooling.sprite_Tool_Gun.clear();
    pooling.ads_Tool_Gun.clear();
    for (std::size_t n = 0; n < kTools.size(); ++n) {
        pooling.sprite_Tool_Gun.push_back(
            art::ToolIcon(assets, static_cast<State_Bullet>(kFirstTool + int(n))));
        // Pushed together with the icon, so entry n of both lists describes the same tool.
        pooling.ads_Tool_Gun.push_back(kTools[n].locked);
    }
}

}  // namespace

// The open tab is not stored: it is the first grid whose entity is active. With none active the
// answer is 0, so callers can always use it as an index.
std::int32_t SpawnMenu::OpenTab() const {
    for (std::size_t i = 0; i < grids.size(); ++i)
        if (grids[i] && grids[i]->GetEntity().ActiveSelf()) return std::int32_t(i);
    return 0;
}

// Lists the open grid's items that can be seen, in order. The cursor counts in this list: if one
// item is hidden, those after it move up a place.
std::vector<Button*> SpawnMenu::ShownItems() const {
    std::vector<Button*> out;
    const auto& grid = grids[std::size_t(OpenTab())];
    if (!grid) return out;
    for (const auto& item : grid->items)
        if (item && item->GetEntity().ActiveSelf())
            if (auto* button = item->GetComponent<Button>()) out.push_back(button);
    return out;
}

void SpawnMenu::MoveCursorTo(std::int32_t index) {
    const auto items = ShownItems();
    // Noted before the early returns, so an empty tab or a missing cursor does not make Update
    // start over every frame.
    cursorTab_ = OpenTab();
    if (!cursor) return;
    if (items.empty()) {
        cursor->SetActive(false);
        return;
    }
    // Clamping needs at least one item, which the test above ensures; an upper bound of -1 would
    // be undefined. With 9 items, 12 becomes 8.
    cursorIndex_ = std::clamp(index, 0, std::int32_t(items.size()) - 1);
    Transform& t = cursor->GetTransform();
    // The cursor becomes a child of the item. Passing false keeps its local layout, so it
    // stretches over the new parent instead of holding its old place on screen.
    t.SetParent(&items[std::size_t(cursorIndex_)]->GetEntity().GetTransform(), false);
    // Last among the item's children, so it is drawn over the picture and badges.
    t.SetAsLastSibling();
    cursor->SetActive(true);
}

// Runs in three stages, each of which can end the frame: the open button's visibility, the
// cursor's start on a newly opened tab, then the keys. At most one key action is taken per frame.
void SpawnMenu::Update() {
    // The menu belongs to the player on foot: not in survival, nor while the player sits in the
    // ship (its character is put away then).
    const auto* player = Solvane::Frontline::Character::ins.Get();
    const bool offered =
        !::Mode::Survival() && (!player || player->GetEntity().ActiveInHierarchy());
    if (openButton && openButton->ActiveSelf() != offered) openButton->SetActive(offered);
    if (!menu || !menu->ActiveInHierarchy()) return;

    const std::int32_t tab = OpenTab();
    // Closing the menu leaves cursorTab_ as it was, so reopening on the same tab finds the cursor
    // where it stood.
    if (tab != cursorTab_) {
        // A new tab: the cursor starts on the grid's chosen item, else the first.
        std::int32_t start = 0;
        if (const auto& grid = grids[std::size_t(tab)])
            for (std::size_t i = 0; i < grid->items.size(); ++i)
                if (grid->items[i] && grid->items[i]->lightframe &&
                    grid->items[i]->lightframe->GetEntity().ActiveSelf())
                    start = std::int32_t(i);
        MoveCursorTo(start);
    }
    // Keys reach the menu only while nothing is drawn over it (the "no video" popup).
    const Button* tabButton = tabs[std::size_t(tab)].Get();
    if (!tabButton || !KeyShortcut::Reachable(*tabButton)) return;

    if (Input::GetKeyDown(KeyCode::Tab)) {
        const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        // Stepping back adds 4 instead of subtracting 1, since the index is unsigned: from tab 0,
        // (0 + 4) % 5 = 4, the last tab.
        const std::size_t next = (std::size_t(tab) + (back ? tabs.size() - 1 : 1)) % tabs.size();
        // Pressing the button runs its click listener, which changes both the grid and the
        // manager's mode; setting the grid alone would leave the mode behind.
        if (tabs[next]) tabs[next]->Press();
        return;
    }
    // If several arrows go down in one frame the last test wins, so the moves never add up to a
    // diagonal.
    std::int32_t move = 0;
    if (Input::GetKeyDown(KeyCode::RightArrow)) move = 1;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) move = -1;
    if (Input::GetKeyDown(KeyCode::DownArrow)) move = columns;
    if (Input::GetKeyDown(KeyCode::UpArrow)) move = -columns;
    if (move != 0) {
        const auto count = std::int32_t(ShownItems().size());
        const std::int32_t to = cursorIndex_ + move;
        // A move past either end is dropped, not clamped. With 9 tools, down from 3 reaches 8, but
        // down from 4 would be 9 and stays put. Right from 4 goes to 5, the start of the next row.
        if (to >= 0 && to < count) MoveCursorTo(to);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        // The list is fetched anew and the index tested against it, because items may have been
        // hidden since the cursor last moved. An empty tab presses nothing.
        const auto items = ShownItems();
        if (cursorIndex_ < std::int32_t(items.size())) items[std::size_t(cursorIndex_)]->Press();
    }
}

// Builds the popup once for a canvas and links it to the manager. The canvas must already have its
// death view, safe area and fight button, as their places in the drawing order are used here.
SpawnMenu& BuildSpawnMenu(const GameCanvasParts& canvas, PoolingManager& pooling) {
    Entity& root = *canvas.canvas;
    Assets& assets = root.GetScene().GetEngine().GetAssets();
    FillToolMenu(assets, pooling);
    UiManager* panels = root.GetComponent<UiManager>();
    // A panel manager already on the canvas is reused, so its other popups stay under the same
    // component.
    if (!panels) panels = &root.AddComponent<UiManager>();

    // Taking the death view's own sibling index below pushes that view up by one: if it was at 6,
    // the menu gets 6 and the death view 7.
    PopupParts popup = MakePopup(root, kSpawnMenu, kCardSize, "SPAWN MENU", palette::kOrange);
    // Above the HUD and the blood, under the death view and every popup the menu may call up.
    popup.root->GetTransform().SetSiblingIndex(
        canvas.deathView.root->GetTransform().GetSiblingIndex());
    panels->spawnNpcPopup = Ref<Entity>(*popup.root);
    popup.root->SetActive(false);
    // The card keeps clear of the banner, as the HUD does; the dimmed backdrop covers it all.
    Entity& clear = popup.root->CreateChild("Safe Area");
    clear.AddComponent<RectTransform>();
    clear.AddComponent<BannerSafeArea>();
    Entity& card = *popup.card;
    // The card moves into the inset area with its local placement kept, while the backdrop stays
    // on the full-size root.
    card.GetTransform().SetParent(&clear.GetTransform(), false);

    ButtonLook closeLook;
    closeLook.icon = Icon::Close;
    closeLook.color = palette::kRed;
    ButtonParts close = MakeButton(card, kSpawnMenuClose, Vector2(1, 1), Vector2(-44, -36),
                                   Vector2(116, 116), closeLook);
    AddKeyShortcut(*close.button, KeyCode::Escape);
    // The open button carries this key too, so one key serves for opening and for closing.
    AddKeyShortcut(*close.button, kSpawnMenuKey);
    const Ref<UiManager> ui(*panels);
    close.button->onClick.AddListener([ui] {
        if (ui) ui->EndSpawnPopup();
    });

    const ItemLooks looks{
        ShapeSprite(Shape::Card, int(kCellSize.x), int(kCellSize.y), 26, Color(0.9f, 0.93f, 0.97f)),
        ShapeSprite(Shape::Card, int(kCellSize.x), int(kCellSize.y), 26, Color(1.f, 0.88f, 0.7f)),
        Frame(assets, "frame/free", palette::kGreen),
        Frame(assets, "frame/locked", palette::kOrange),
    };
    const auto contents = TabContents(pooling);
    ListTitleUi& titles = card.AddComponent<ListTitleUi>();
    // The component sits on the canvas root, not on the popup, so Update still runs while the menu
    // is closed and can manage the open button.
    SpawnMenu& menu = root.AddComponent<SpawnMenu>();
    menu.menu = Ref<Entity>(*popup.root);
    menu.columns = kColumns;
    const Ref<ListTitleUi> t(titles);
    const Ref<PoolingManager> p(pooling);
    // The mode's number is used as a tab number. The clamp makes sure that exactly one tab starts
    // open, even for a value beyond the five tabs: 7 would open tab 4.
    const int openTab = std::clamp(int(pooling.stateSpawn), 0, int(kTabLabels.size()) - 1);
    for (std::size_t i = 0; i < kTabLabels.size(); ++i) {
        ButtonLook look;
        look.label = kTabLabels[i];
        look.color = Color::White();  // the tab's sprite carries its colour
        look.fontSize = 40;
        // Tabs are centred on the middle one: i - 2 gives offsets -640, -320, 0, 320 and 640.
        ButtonParts tab =
            MakeButton(card, kSpawnMenuTabs[i], Vector2(0.5f, 1),
                       Vector2((float(i) - 2.f) * kTabStep, kTabsTop), kTabSize, look);
        AddKeyShortcut(*tab.button, kTabKeys[i]);
        TitleUiButton& title = tab.entity->AddComponent<TitleUiButton>();
        title.image = Ref<Image>(*tab.background);
        title.onSprite =
            ShapeSprite(Shape::Button, int(kTabSize.x), int(kTabSize.y), 28, palette::kOrange);
        title.offSprite =
            ShapeSprite(Shape::Button, int(kTabSize.x), int(kTabSize.y), 28, palette::kBlue);
        // Buttons and grids are appended once per pass, so the index given to ChooseButton means
        // the same tab in both lists.
        titles.buttons.emplace_back(title);
        const auto index = std::int32_t(i);
        // The index is copied into the listener, as the loop variable is gone by the time of a
        // click. The grid switch and the manager's mode are guarded separately, so either still
        // works alone.
        tab.button->onClick.AddListener([t, p, index] {
            if (t) t->ChooseButton(index);
            if (p) p->SetStateSpawn(index);
        });
        menu.tabs[i] = Ref<Button>(*tab.button);

        Entity& grid = card.CreateChild(std::string("Grid ") + std::string(kTabLabels[i]));
        Place(grid, Vector2(0.5f, 1), Vector2(0, kGridTop), kGridSize, Vector2(0.5f, 1));
        Popup_Choose_Npc& items = grid.AddComponent<Popup_Choose_Npc>();
        items.on_choose_npc = Ref<Entity>(grid);
        // Item numbers restart at 0 in each tab, matching positions in that tab's own list.
        for (std::size_t k = 0; k < contents[i].size(); ++k)
            BuildItem(grid, items, int(k), contents[i][k], i == kToolsTab, looks);
        titles.popupList.emplace_back(grid);
        menu.grids[i] = Ref<Popup_Choose_Npc>(items);

        // The tab of the current spawn mode is the one open at first.
        const bool open = int(i) == openTab;
        if (open)
            title.OnButton();
        else
            title.OffButton();
        grid.SetActive(open);
    }
    // The manager has one field per kind of popup, so the shared tab order is spelled out here;
    // reordering kTabLabels means changing these lines too.
    pooling.popup = menu.grids[0];
    pooling.popup_nextBox = menu.grids[1];
    pooling.popup_ally = menu.grids[2];
    pooling.popup_object = menu.grids[kObjectsTab];
    pooling.popup_ToolGun = menu.grids[kToolsTab];

    // The cursor frames the item from outside, so the chosen item's highlight shows within it.
    Entity& cursor = card.CreateChild("Key Cursor");
    // On a stretched rect sizeDelta adds to the parent's size: 290 + 28 = 318, or 14 beyond each
    // side. The gaps between cells are 37.5 and 30, so the frame does not touch the neighbours.
    Fill(cursor).sizeDelta = Vector2(2 * kCursorMargin);
    AddImage(cursor, Frame(assets, "frame/cursor", palette::kBlue), Color::White());
    // Hidden until MoveCursorTo puts it on an item; until then it would frame the whole card.
    cursor.SetActive(false);
    menu.cursor = Ref<Entity>(cursor);

    // The tools equip through a weapon switch of their own unless the map has one.
    if (!pooling.default_change_gun) {
        Entity& e = root.GetScene().CreateEntity("Default Gun Switch");
        e.SetActive(false);  // it is no box in the world, only the tool menu's switch
        pooling.default_change_gun = Ref<Switch_Gun_Box>(e.AddComponent<Switch_Gun_Box>());
    }

    ButtonLook openLook;
    openLook.label = "SPAWN MENU";
    openLook.color = palette::kOrange;
    openLook.fontSize = 34;
    openLook.radius = 24;
    ButtonParts open = MakeButton(*canvas.safeArea, kSpawnMenuButton, Vector2(1, 1),
                                  Vector2(-40, -350), Vector2(340, 90), openLook);
    // Placed right after the fight button, so it is drawn just above it and still below the popup.
    open.entity->GetTransform().SetSiblingIndex(
        canvas.fightButton->GetTransform().GetSiblingIndex() + 1);
    AddKeyShortcut(*open.button, kSpawnMenuKey);
    open.button->onClick.AddListener([ui] {
        if (ui) ui->OnSpawnPopup();
    });
    // Update shows and hides the button through this reference.
    menu.openButton = Ref<Entity>(*open.entity);
    return menu;
}

}  // namespace content::ui
