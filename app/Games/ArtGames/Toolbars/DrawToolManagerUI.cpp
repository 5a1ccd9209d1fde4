/*
 * Builds the tool strips at start and keeps their highlights, the eraser button and the manager's
 * current tool in step. Each usable entry of _toolsData gives one strip: palette colours plus a
 * selector with UseLines, stickers without. Two indices hold the choice, the strip on show and the
 * button picked in it, and choices are passed on to the shared DrawToolManager. PlaceStamp stands
 * apart from the strips: it turns a touch in the drawing's world into a handle on the sticker
 * layer and an anchor in the drawing's contents, ties them together and enters the anchor in the
 * history.
 */
#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"

#include <fmt/format.h>

#include "Core/Audio/TriggerSound.h"
#include "Core/Interactables/ToggleButton.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "Games/ArtGames/Stamps/Stamp.h"
#include "Games/ArtGames/Stamps/StampHandler.h"
#include "Games/ArtGames/Toolbars/ToolSelector.h"
#include "Games/ArtGames/Toolbars/ToolBarSlider.h"
#include "Games/ArtGames/Toolbars/ToolUI.h"
#include "Games/ArtGames/Toolbars/ToolsBar.h"
#include "Games/ArtGames/Toolbars/ToolsColors.h"
#include "Games/ArtGames/Toolbars/ToolsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Merrowind::ArtGames {

namespace {
// The selectors' tint before a colour is chosen.
const engine::Color FIRST_SELECTOR_TINT{1, 0, 0, 1};

// Instantiates a template and returns its T component. An empty template, a failed instantiation
// and an object without a T all give null, so callers need a single check.
template <class T>
T* Made(const engine::Prefab& prefab, engine::Transform* parent) {
  if (!prefab) return nullptr;
  engine::GameObject* go = engine::Instantiate(prefab, parent);
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void DrawToolManagerUI::Awake() {
  Instance = this;
  _toolsContainer.clear();
  // The containers are looked up once, here; one that joins the scene later is not reached by
  // ShowToolbars.
  if (auto* world = engine::World::Current())
    for (ToolsContainer* c : world->FindObjectsOfType<ToolsContainer>()) _toolsContainer.emplace_back(c);
}

void DrawToolManagerUI::OnDestroy() {
  // Clears only its own registration: if another instance has woken since and taken over Instance,
  // destroying this one must not wipe it.
  if (Instance == this) Instance = nullptr;
}

void DrawToolManagerUI::Start() {
  BuildBars();
  if (_toolBars.empty()) return;
  // The strip has to be on show before a button is picked, because both selection methods act on
  // CurrentToolBar.
  ShowStrip(0);
  if (UseLines)
    ChangeToolButtonSelected(0);
  else
    ChangeStampToolSelected(0);
}

void DrawToolManagerUI::BuildBars() {
  _toolBars.clear();
  _toolSelectors.clear();
  std::shared_ptr<StampsSprites> stamps;
  if (!UseLines) {
    DrawModuleInstance* module = DrawModuleInstance::Instance;
    // The screen loads its set when it starts; a screen that has not yet done so still gets one.
    if (module && !module->Stamps() && module->DrawModule()) module->DrawModule()->LoadStamps();
    stamps = module ? module->Stamps() : nullptr;
    if (!stamps) engine::Log::Warning("DrawToolManagerUI: no sticker set for the sticker strip");
  }
  for (const auto& data : _toolsData) {
    // Empty entries are skipped without using up an index: entries A, null, B give strips 0 and 1.
    if (!data) continue;
    ToolsBar* bar = Made<ToolsBar>(_toolbarPrefab, _toolBarParent.Get());
    if (!bar) {
      engine::Log::Warning("DrawToolManagerUI: the strip template makes no ToolsBar");
      return;
    }
    if (UseLines) {
      if (auto* selector = Made<ToolSelector>(_toolSelectorPrefab, _toolSelectorParent.Get())) {
        // Read before this round's strip is appended, so it is the index that strip is about to
        // get. CurrentSelector and CurrentToolBar use one shared index, so the two lists have to
        // stay parallel.
        const int index = static_cast<int>(_toolBars.size());
        selector->GetGameObject()->SetName(fmt::format("ToolSelector_{}", index));
        selector->SetImages(data->_spriteToolSelectorBack, data->_spriteToolSelectorFront);
        selector->SetColor(FIRST_SELECTOR_TINT);
        // Selectors are stacked downwards from y = 0, keeping the template's x: with a spacing of
        // 100, selector 2 sits at y = -200.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(selector->GetTransform()))
          rt->SetAnchoredPosition({rt->GetAnchoredPosition().x, -selectorSpacing * static_cast<float>(index)});
        if (selector->Btn()) selector->Btn()->onClick.Add([this, index] { ChangeToolbarToIndex(index); }, this);
        _toolSelectors.emplace_back(selector);
      }
      const int count = _colors ? static_cast<int>(_colors->_colors.size()) : 0;
      for (int i = 0; i < count; ++i) {
        ToolUI* button = Made<ToolUI>(_toolUiPrefab, bar->GetTransform());
        if (!button) break;
        button->GetGameObject()->SetName(fmt::format("ToolUI_{}", i));
        button->SetImages(data->_spriteBack, data->_spriteFront);
        button->SetColor(_colors->_colors[static_cast<size_t>(i)]);
        if (button->Btn()) button->Btn()->onClick.Add([this, i] { ChangeToolButtonSelected(i); }, this);
        bar->AddToolButton(button);
      }
    } else if (stamps) {
      // Buttons are made in the order of the set, so a button's number is also the sticker number
      // that SetStampIndex receives.
      for (int i = 0; i < static_cast<int>(stamps->_sprites.size()); ++i) {
        ToolUI* button = Made<ToolUI>(_toolUiPrefab, bar->GetTransform());
        if (!button) break;
        button->GetGameObject()->SetName(fmt::format("ToolUI_{}", i));
        button->SetImages(data->_spriteBack, stamps->_sprites[static_cast<size_t>(i)]);
        if (button->Btn()) button->Btn()->onClick.Add([this, i] { ChangeStampToolSelected(i); }, this);
        bar->AddToolButton(button);
      }
    }
    bar->GetGameObject()->SetName(fmt::format("ToolsBar_{}", EnumToolsName(data->_type)));
    bar->SetType(data->_type);
    // New strips start deselected; ShowStrip later selects the one on show.
    bar->SetSelected(false);
    _toolBars.emplace_back(bar);
  }
}

// Gives null when the index is outside the list, for instance while no strip has been built, so
// callers test the result and not the index.
ToolsBar* DrawToolManagerUI::CurrentToolBar() const {
  if (_indexToolBarSelected < 0 || _indexToolBarSelected >= static_cast<int>(_toolBars.size())) return nullptr;
  return _toolBars[static_cast<size_t>(_indexToolBarSelected)].Get();
}

ToolSelector* DrawToolManagerUI::CurrentSelector() const {
  if (_indexToolBarSelected < 0 || _indexToolBarSelected >= static_cast<int>(_toolSelectors.size()))
    return nullptr;
  return _toolSelectors[static_cast<size_t>(_indexToolBarSelected)].Get();
}

bool DrawToolManagerUI::EraserPressed() const { return _eraserBtn && _eraserBtn->GetState(); }

void DrawToolManagerUI::SetEraserState(bool pressed) {
  if (_eraserBtn) _eraserBtn->SetButtonStateAndResize(pressed);
}

void DrawToolManagerUI::ShowStrip(int index) {
  if (index < 0 || index >= static_cast<int>(_toolBars.size())) return;
  // CurrentToolBar still reads the old index here, so the old strip must be deselected before the
  // index is overwritten. Showing the same strip again skips this step.
  if (ToolsBar* current = CurrentToolBar(); current && _indexToolBarSelected != index) current->SetSelected(false);
  _indexToolBarSelected = index;
  if (ToolsBar* bar = CurrentToolBar()) bar->SetSelected(true);
}

// Releases the eraser, marks the current strip's selector, switches the manager to the strip's
// tool and highlights the button. Without a current strip it stops after the eraser and selectors,
// and the remembered button stays as it was.
void DrawToolManagerUI::ChangeToolButtonSelected(int index) {
  SetEraserState(false);
  if (UseLines) {
    // Clearing all of them before selecting one leaves just the current strip's selector marked,
    // whichever was marked before.
    DeselectAllToolSelectors();
    SelectCurrentToolSelector();
  }
  ToolsBar* bar = CurrentToolBar();
  if (!bar) return;
  if (DrawToolManager::Instance) DrawToolManager::Instance->ChangeToolToType(bar->Type());
  _indexToolButtonSelected = index;
  bar->SelectButtonTool(index);
}

void DrawToolManagerUI::ChangeToNextToolBar() {
  // Also keeps the modulo below from dividing by zero. With three strips the order is 0, 1, 2, 0.
  if (_toolBars.empty()) return;
  ChangeToolbarToIndex((_indexToolBarSelected + 1) % static_cast<int>(_toolBars.size()));
}

// With button 4 picked on strip 0, index 2 shows strip 2 and picks button 4 there, now with that
// strip's tool. An index out of range changes nothing.
void DrawToolManagerUI::ChangeToolbarToIndex(int index) {
  if (index < 0 || index >= static_cast<int>(_toolBars.size())) return;
  ShowStrip(index);
  // The same palette position with the new tool.
  ChangeToolButtonSelected(_indexToolButtonSelected);
}

void DrawToolManagerUI::SlideBar(bool right) {
  if (ToolsBar* bar = CurrentToolBar())
    if (ToolBarSlider* slider = bar->Slider()) slider->MoveTo(right);
}

// The sticker counterpart of ChangeToolButtonSelected: it leaves the selectors alone and also
// tells the manager which sticker to place.
void DrawToolManagerUI::ChangeStampToolSelected(int index) {
  SetEraserState(false);
  ToolsBar* bar = CurrentToolBar();
  if (!bar) return;
  if (DrawToolManager::Instance) DrawToolManager::Instance->ChangeToolToType(bar->Type());
  _indexToolButtonSelected = index;
  bar->SelectButtonStampTool(index);
  if (DrawToolManager::Instance) DrawToolManager::Instance->SetStampIndex(index);
}

// Picks a sticker from outside the strips, as the stickers panel does. With UseLines the strip's
// button and the selectors lose their highlight, since the tool in use is no longer theirs.
// _indexToolButtonSelected is left alone, so choosing a strip afterwards brings back the earlier
// palette position.
void DrawToolManagerUI::SelectStamp(int index) {
  if (UseLines) {
    if (ToolsBar* bar = CurrentToolBar()) bar->DeselectTool();
    DeselectAllToolSelectors();
  }
  SetEraserState(false);
  if (DrawToolManager::Instance) {
    DrawToolManager::Instance->ChangeToolToType(EnumTools::Sticker);
    DrawToolManager::Instance->SetStampIndex(index);
  }
}

// The remembered button index survives erasing too, so the next choice of a strip returns to the
// same colour. Without eraser data the tool type falls back to Borrador.
void DrawToolManagerUI::EraserButtonPress() {
  if (ToolsBar* bar = CurrentToolBar()) bar->DeselectTool();
  DeselectAllToolSelectors();
  SetEraserState(true);
  if (DrawToolManager::Instance)
    DrawToolManager::Instance->ChangeToolToType(_toolEraserData ? _toolEraserData->_type : EnumTools::Borrador);
}

void DrawToolManagerUI::UpdateToolsSelectorColor(engine::Color color) {
  for (const auto& s : _toolSelectors)
    if (s) s->SetColor(color);
}

void DrawToolManagerUI::SelectCurrentToolSelector() {
  if (ToolSelector* s = CurrentSelector()) s->Select(true);
}

void DrawToolManagerUI::DeselectAllToolSelectors() {
  // Select(false) is called only on selectors that are selected, so the others are not told again.
  for (const auto& s : _toolSelectors)
    if (s && s->IsSelected()) s->Select(false);
}

void DrawToolManagerUI::ShowToolbars(bool show) {
  for (const auto& c : _toolsContainer)
    if (c && c->IsShow() != show) c->Show(show);
}

void DrawToolManagerUI::SetStampsRaycast(bool receiveTouches) {
  // While off, touches pass through the stickers to the drawing below; while on, the handles
  // receive them. StampPrefabs::Layer creates the group switched off.
  if (stampsCanvasGroup) stampsCanvasGroup->blocksRaycasts = receiveTouches;
}

// Needs both templates, a draw area and its contents; if one is missing it returns before a sound
// is played or an object is made.
void DrawToolManagerUI::PlaceStamp(engine::Vector3 worldPoint) {
  DrawToolManager* manager = DrawToolManager::Instance;
  if (!manager || !manager->_stampPrefab || !manager->_stampHandlerPrefab) return;
  DrawArea* area = manager->GetDrawArea();
  DrawingContents* contents = area ? area->DrawingContents.Get() : nullptr;
  if (!contents) return;
  if (manager->StampSound) manager->StampSound->PlaySound();

  engine::GameObject* handleObject = engine::Instantiate(manager->_stampHandlerPrefab, manager->_stampsHandlersParent.Get());
  StampHandler* handler = handleObject ? handleObject->GetComponent<StampHandler>() : nullptr;
  if (handler) handler->SetSprite(manager->CurrentStampSprite());

  // Made without a parent; Setup below moves it under the contents.
  engine::GameObject* anchorObject = engine::Instantiate(manager->_stampPrefab, nullptr);
  Stamp* stamp = anchorObject ? anchorObject->GetComponent<Stamp>() : nullptr;
  // Without a Stamp nothing could own the handle or stand in the history, so the objects just made
  // are destroyed and no half sticker is left on the layer.
  if (!stamp) {
    if (anchorObject) engine::Destroy(anchorObject);
    if (handleObject) engine::Destroy(handleObject);
    return;
  }
  anchorObject->SetName(Stamp::NAME);
  // The touch came as a point of the drawing's world; the anchor lives in the contents' canvas.
  const engine::Camera* drawCamera = manager->_drawCamera.Get();
  // Without a draw camera the point is taken to be in screen pixels already.
  const engine::Vector3 screen = drawCamera ? drawCamera->WorldToScreenPoint(worldPoint) : worldPoint;
  auto* contentsRect = dynamic_cast<engine::RectTransform*>(contents->GetTransform());
  const engine::Canvas* canvas = contents->GetComponentInParent<engine::Canvas>();
  // This starting value is what Setup receives when the contents have no RectTransform to project
  // onto.
  engine::Vector3 anchorPoint{screen.x, screen.y, 0.0f};
  if (contentsRect)
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        contentsRect, {screen.x, screen.y}, canvas ? canvas->GetEventCamera() : nullptr, anchorPoint);
  stamp->Setup(contents->GetTransform(), anchorPoint);
  // The handle is moved to the anchor's place on screen, so the anchor must have its final parent
  // and position by now.
  stamp->SetStampHandler(handler);
  contents->AddObjectToHistory(stamp->GetTransform());
  // Read after the entry has been added, not before, so the index reflects a history that includes
  // this sticker. Erasing relies on it to remove the right entry.
  if (History* history = contents->GetHistory()) stamp->sortingOrder = history->Pointer();
  engine::Log::Info("Stamp");
}

}  // namespace Merrowind::ArtGames
