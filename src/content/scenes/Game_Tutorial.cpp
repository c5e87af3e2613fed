#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/TutorialSetup.h"
#include "content/ui/LoadingView.h"
#include "content/ui/UiKit.h"
#include "core/flow/TutorialComplete.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace content::scenes {

using namespace platform;

namespace {

// The end of the tutorial: the last step's panel, switched on by the tutorial's last step. A "well
// done" plate shows at once; the loading view takes the player to the menu a little later.
Entity& BuildTutorialComplete(Scene& scene) {
    Entity& canvas = ui::MakeCanvas(scene, "Tutorial Complete Canvas", 30);
    Entity& done = canvas.CreateChild("Tutorial Complete");
    ui::Fill(done);

    Entity& plate = done.CreateChild("Well Done");
    ui::Place(plate, Vector2(0.5f), Vector2(0, 120), Vector2(1100, 300));
    ui::AddImage(plate, ui::ShapeSprite(ui::Shape::Flat, 1100, 300, 48), ui::palette::kPanel);
    Entity& title = plate.CreateChild("Title");
    ui::Place(title, Vector2(0.5f), Vector2(0, 40), Vector2(1000, 130));
    ui::LabelStyle big;
    big.size = 110;
    big.color = ui::palette::kOrange;
    ui::AddLabel(title, "Text", "WELL DONE!", big);
    Entity& line = plate.CreateChild("Line");
    ui::Place(line, Vector2(0.5f), Vector2(0, -70), Vector2(1000, 60));
    ui::LabelStyle small;
    small.size = 48;
    ui::AddLabel(line, "Text", "Tutorial complete", small);

    const ui::LoadingViewParts view = ui::BuildLoadingView(done, "TO THE MENU...");
    view.bar->color = Color(1, 1, 1, 0);  // fades in as the tutorial closes
    view.root->SetActive(false);

    TutorialComplete& complete = done.AddComponent<TutorialComplete>();
    complete.barImage = Ref<Image>(*view.bar);
    complete.bgImage = Ref<Image>(*view.background);
    complete.loadingObj = Ref<Entity>(*view.root);
    done.SetActive(false);
    return done;
}

}  // namespace

void BuildGame_Tutorial(Scene& scene) {
    MapSceneParts parts =
        BuildMapScene(scene, {.sceneName = "Game_Tutorial", .mode = MapMode::Tutorial});
    BuildTutorial(scene, parts, BuildTutorialComplete(scene));
}

}  // namespace content::scenes
