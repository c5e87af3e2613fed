/*
 * Builds the main menu: the services and layout come first, then a LoadMap and a button list on
 * the canvas, then the click handlers. A click on a map shows the loading view, starts the load by
 * scene name and calls Init on the button list. Each map card and the rig yard button also get a
 * digit key.
 */
#include <string>

#include "content/scenes/SceneBuilders.h"
#include "content/scenes/Services.h"
#include "content/ui/KeyShortcut.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/UiKit.h"
#include "core/flow/ListButtonMenuScene.h"
#include "core/flow/LoadMap.h"
#include "core/flow/MenuSelectMapButton.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace content::scenes {

using namespace platform;

namespace {
constexpr const char* kRigYardButton = "Rig Yard Button";
}  // namespace

void BuildGameMenu(Scene& scene) {
    EnsureServices(scene);
    const ui::MenuParts menu = ui::BuildMenuLayout(scene);

    LoadMap& loadMap = menu.canvas->AddComponent<LoadMap>();
    loadMap.image = Ref<Image>(*menu.loadingBar);
    // The handlers run long after this function returns, so they hold a Ref and test it at each
    // click.
    const Ref<LoadMap> launcher(loadMap);
    menu.quit->onClick.AddListener([launcher] {
        if (launcher) launcher->ExitGame();
    });

    ListButtonMenuScene& list = menu.canvas->AddComponent<ListButtonMenuScene>();
    // Card i takes kDigits[i], so the menu can have at most five cards unless this table grows.
    constexpr KeyCode kDigits[5] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                    KeyCode::Alpha4, KeyCode::Alpha5};
    for (std::size_t i = 0; i < menu.cards.size(); ++i) {
        const ui::MapCardParts& card = menu.cards[i];
        Button& button = *card.button;
        list.buttons.emplace_back(button);
        loadMap.buttonList.emplace_back(button);

        MenuSelectMapButton& select = button.GetEntity().AddComponent<MenuSelectMapButton>();
        select.bg = Ref<Image>(*card.background);
        select.onbg = card.chosenLook;

        const Ref<MenuSelectMapButton> chosen(select);
        const Ref<ListButtonMenuScene> all(list);
        Entity* loading = menu.loadingView;
        // Cards and MenuMaps() are paired by index and must keep the same order. The name is
        // copied into the handler, which outlives this loop pass.
        const std::string sceneName = ui::MenuMaps()[i].sceneName;
        button.onClick.AddListener([chosen, all, loading, launcher, sceneName] {
            if (chosen) chosen->OnClickBg();
            loading->SetActive(true);
            if (launcher) launcher->LoadSceneAsyncByName(sceneName);
            if (all) all->Init();
        });
        ui::AddKeyShortcut(button, kDigits[i]);
    }
    // Quit joins the list's buttons but not loadMap.buttonList, which holds only buttons that load
    // a scene.
    list.buttons.emplace_back(*menu.quit);

    // The touch rig's yard, beside the quit button.
    ui::ButtonLook rigLook;
    rigLook.label = "RIG YARD";
    rigLook.color = ui::palette::kOrange;
    rigLook.fontSize = 40;
    Button& rig = *ui::MakeButton(*menu.canvas, kRigYardButton, Vector2(1, 1), Vector2(-210, -58),
                                  Vector2(300, 112), rigLook)
                       .button;
    // Like the map cards, it goes quiet once a scene is chosen.
    list.buttons.emplace_back(rig);
    loadMap.buttonList.emplace_back(rig);
    Entity* loading = menu.loadingView;
    const Ref<ListButtonMenuScene> all(list);
    // The same steps as a map card, less OnClickBg, as this button has no MenuSelectMapButton.
    rig.onClick.AddListener([loading, launcher, all] {
        loading->SetActive(true);
        if (launcher) launcher->LoadSceneAsyncByName("Rig_Yard");
        if (all) all->Init();
    });
    ui::AddKeyShortcut(rig, KeyCode::Alpha6);
}

}  // namespace content::scenes
