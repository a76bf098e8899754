/*
 * Builds the wallet panel, the NFT card and the reward toast in code, as three templates that
 * Register hands to the engine's registry. Small helpers (Widget, Stretched, Label, Box, Button)
 * create the objects, and the Build functions add behaviours and fill in the references those
 * behaviours hold. BuildPanel creates the empty screens first, then the popups, then the contents
 * of the screens, because some buttons refer to a popup. Screens, popups and the panel itself
 * start inactive, and OmnaraViewController receives references to them.
 */
#include "web3/OmnaraPanelTemplates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"
#include "web3/ClickEventBehaviours.h"
#include "web3/CustomUIEvent.h"
#include "web3/DraggableRectTransform.h"
#include "web3/InfiniteRotateBehaviour.h"
#include "web3/NftImageBehaviour.h"
#include "web3/NftImagesView.h"
#include "web3/OmnaraViewController.h"
#include "web3/OmnaraWalletSettings.h"
#include "web3/PopupBehaviours.h"
#include "web3/RewardBehaviour.h"
#include "web3/SendToUrlBehaviour.h"
#include "web3/ViewStateBehaviours.h"
#include "web3/WalletLabelBehaviours.h"

namespace omnara {
namespace {

// These points serve as anchor and pivot alike, in fractions of the rectangle with y counted
// upward.
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 Top{0.5f, 1.0f};
constexpr engine::Vector2 Bottom{0.5f, 0.0f};
// Sizes and positions here are in units of the 1080 by 1920 reference resolution set in
// BuildPanel, not in screen pixels.
constexpr engine::Vector2 PanelSize{960.0f, 1300.0f};
constexpr engine::Vector2 ButtonSize{600.0f, 130.0f};
const engine::Color CardColor = engine::Color::FromBytes(24, 20, 48, 255);
// Accent marks a screen's main action; quiet is for closing, disconnecting and secondary buttons,
// and for the card background.
const engine::Color AccentColor = engine::Color::FromBytes(126, 87, 255, 255);
const engine::Color QuietColor = engine::Color::FromBytes(70, 66, 100, 255);

// Anchor and pivot are the same point, so position is the offset from that point of the parent to
// the same point of the object. With Top and {0, -60} the object's upper edge lies 60 units below
// the parent's; with {1, 1} and {-20, -20} its corner sits 20 units inside the parent's corner.
engine::GameObject& Widget(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position = {}) {
    engine::GameObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// Fills the parent and follows its size, for layers that have no size of their own.
engine::GameObject& Stretched(engine::GameObject& parent, std::string name) {
    engine::GameObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.AddComponent<engine::RectTransform>().StretchToParent();
    return object;
}

engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, std::string text, float fontSize) {
    engine::Text& label =
        Widget(parent, std::move(name), anchor, size, position).AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWordWrap(true);
    // Text takes no pointer hits, so a caption does not stand between a press and the button
    // beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// Returns the image so that a caller can go on to set a sprite or turn off its pointer hits.
engine::Image& Box(engine::GameObject& object, engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

// A coloured button with its caption in the child "Label".
engine::GameObject& Button(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 position, std::string caption, engine::Color color = AccentColor,
                           engine::Vector2 size = ButtonSize) {
    engine::GameObject& object = Widget(parent, std::move(name), anchor, size, position);
    Box(object, color);
    // The caption shrinks with low buttons and is capped at 52: a height of 50 gives 27.5, while
    // 130 would give 71.5 and gets 52.
    Label(object, "Label", Centre, size, {}, std::move(caption), std::min(52.0f, size.y * 0.55f));
    object.AddComponent<engine::Button>();
    return object;
}

engine::GameObject& Screen(engine::GameObject& panel, std::string name, std::string title) {
    engine::GameObject& screen = Stretched(panel, std::move(name));
    Label(screen, "Title", Top, {860.0f, 140.0f}, {0.0f, -60.0f}, std::move(title), 70.0f);
    // Every screen starts hidden, and nothing in the builders shows one; BuildPanel passes them to
    // the view controller.
    screen.SetActive(false);
    return screen;
}

engine::GameObject& WalletAddressLine(engine::GameObject& screen) {
    engine::GameObject& address =
        Label(screen, "WalletAddress", Top, {860.0f, 80.0f}, {0.0f, -210.0f}, "", 40.0f).GetGameObject();
    // The label starts empty; its text is left to the behaviour.
    address.AddComponent<WalletAddressBehaviour>();
    return address;
}

// Popup must be a component type with a _closeButton field. The message label and the close button
// are the same for all; whatever else a popup needs is added by BuildPopups to the returned
// behaviour's object.
template <class Popup>
Popup& BuildPopup(engine::GameObject& container, std::string name, std::string message) {
    engine::GameObject& popup = Widget(container, std::move(name), Centre, {860.0f, 700.0f});
    Box(popup, CardColor);
    engine::Text& text =
        Label(popup, "Message", Top, {780.0f, 360.0f}, {0.0f, -60.0f}, std::move(message), 50.0f);
    Popup& behaviour = popup.AddComponent<Popup>();
    behaviour._closeButton =
        Button(popup, "CloseButton", {1.0f, 1.0f}, {-20.0f, -20.0f}, "X", QuietColor, {110.0f, 110.0f})
            .GetComponent<engine::Button>();
    // Resolved at compile time, so the other popup types need no _errorDescription field. The
    // error popup keeps a reference to its label so that the text can be replaced.
    if constexpr (std::is_same_v<Popup, ErrorPopup>) {
        text.GetGameObject().SetName("Description");
        behaviour._errorDescription = text;
    }
    popup.SetActive(false);
    return behaviour;
}

// What the rest of the panel needs from BuildPopups: the container for the view controller and the
// two popups that screen buttons open. The pointers own nothing, and BuildPanel dereferences them
// unchecked, so all three must be set.
struct Popups {
    engine::GameObject* container = nullptr;
    PopupBaseBehaviour* disconnect = nullptr;
    PopupBaseBehaviour* openBrowser = nullptr;
};

Popups BuildPopups(engine::GameObject& panel) {
    engine::GameObject& container = Stretched(panel, "PopupsContainer");
    // Black at 60 percent opacity over the whole panel, which dims the screen behind an open
    // popup.
    Box(container, {0.0f, 0.0f, 0.0f, 0.6f});
    BuildPopup<NoSupportedWalletPopup>(container, "NoSupportedWalletPopup",
                                       "No supported wallet app is installed on this device.");
    BuildPopup<ErrorPopup>(container, "ErrorPopup", ErrorPopup::Description);
    auto& disconnect = BuildPopup<DisconnectWalletPopup>(container, "DisconnectWalletPopup",
                                                         "Disconnect your wallet from the game?");
    // This button disconnects. The button of the same name on the connected screens only opens
    // this popup.
    Button(disconnect.GetGameObject(), "DisconnectButton", Bottom, {0.0f, 60.0f}, "Disconnect")
        .AddComponent<DisconnectWalletBehaviour>();
    auto& browser = BuildPopup<OpenYourBrowserPopup>(
        container, "OpenYourBrowserPopup", "Get a wallet app from your store, then come back to connect.");
    auto& store = Button(browser.GetGameObject(), "OpenStoreButton", Bottom, {0.0f, 60.0f}, "Open store")
                      .AddComponent<SendToUrlBehaviour>();
    // Both store addresses are read while the popup is being built, so the settings must be loaded
    // before the panel is created.
    const OmnaraWalletSettings& links = engine::Settings::Current<OmnaraWalletSettings>();
    store._urlToSendAndroid = links.metamaskStoreAndroid;
    store._urlToSendIOS = links.metamaskStoreIos;
    // The popups are children of the container, so showing one takes two steps: the container must
    // be active as well as the popup.
    container.SetActive(false);
    return {&container, &disconnect, &browser};
}

// The button every connected screen has: it asks first, through the disconnect popup.
void DisconnectOpener(engine::GameObject& screen, PopupBaseBehaviour& popup) {
    // Sits 60 units above the bottom edge and is 130 high, so it ends at 190. Anything else at the
    // bottom of a connected screen must start above that, as "ChangeNftButton" does at 220.
    Button(screen, "DisconnectButton", Bottom, {0.0f, 60.0f}, "Disconnect", QuietColor)
        .AddComponent<PopupOpenerBehaviour>()
        ._popupToOpen = popup;
}

void BuildNotConnected(engine::GameObject& screen, PopupBaseBehaviour& openBrowser) {
    Label(screen, "Message", Top, {860.0f, 300.0f}, {0.0f, -240.0f},
          "Connect a wallet on Polygon to earn tokens with your NFT.", 48.0f);
    Button(screen, "ConnectWalletButton", Centre, {0.0f, 0.0f}, "Connect wallet")
        .AddComponent<ConnectWalletBehaviour>();
    engine::GameObject& getWallet =
        Button(screen, "GetWalletButton", Centre, {0.0f, -180.0f}, "Get a wallet", QuietColor);
    // This button carries two behaviours: one refers to the popup to open, the other holds the
    // name and parameters of a custom analytics event.
    getWallet.AddComponent<PopupOpenerBehaviour>()._popupToOpen = openBrowser;
    auto& custom = getWallet.AddComponent<CustomUIEvent>();
    custom._eventName = "Omnara_Get_Wallet_Clicked";
    custom._customEventParameters = {{"screen", "not_connected"}};
}

void BuildWrongChain(engine::GameObject& screen) {
    engine::Text& address =
        Label(screen, "ConnectedWallet", Top, {860.0f, 80.0f}, {0.0f, -210.0f}, "", 40.0f);
    // Unlike WalletAddressBehaviour on the other connected screens, this behaviour is given the
    // text it works on explicitly.
    address.GetGameObject().AddComponent<ConnectedWalletTextBehaviour>()._connectedWalletAddressText =
        address;
    Label(screen, "Message", Centre, {860.0f, 300.0f}, {0.0f, 100.0f},
          "Switch your wallet to the Polygon network and connect again.", 48.0f);
}

void BuildNoNftSelected(engine::GameObject& screen) {
    WalletAddressLine(screen);
    Label(screen, "Message", Centre, {860.0f, 200.0f}, {0.0f, 150.0f}, "Pick the NFT that earns your tokens.",
          48.0f);
    // Leads to the same selection behaviour as "ChangeNftButton" on the selected-NFT screen.
    Button(screen, "NftSelectionButton", Centre, {0.0f, -60.0f}, "Select NFT")
        .AddComponent<NftSelectionPanelBehaviour>();
}

void BuildHasNoNft(engine::GameObject& screen) {
    WalletAddressLine(screen);
    Label(screen, "Message", Centre, {860.0f, 200.0f}, {0.0f, 150.0f},
          "This wallet holds no NFT of the game.", 48.0f);
    auto& shop = Button(screen, "GetNftButton", Centre, {0.0f, -60.0f}, "Get an NFT")
                     .AddComponent<SendToUrlBehaviour>();
    // The shop addresses come from the same settings as the store addresses in BuildPopups, but
    // from their own pair of fields.
    const OmnaraWalletSettings& links = engine::Settings::Current<OmnaraWalletSettings>();
    shop._urlToSendAndroid = links.sendToUrlAndroid;
    shop._urlToSendIOS = links.sendToUrlIos;
}

void BuildNftSelected(engine::GameObject& screen, std::shared_ptr<const engine::Sprite> defaultPicture) {
    WalletAddressLine(screen);
    engine::GameObject& picture = Widget(screen, "ProfilePicture", Top, {320.0f, 320.0f}, {0.0f, -310.0f});
    // The image gets its copy of the sprite pointer first, because the next line moves the pointer
    // away. Swapped, the image would be left without a picture.
    Box(picture, engine::Color::White()).SetSprite(defaultPicture);
    picture.AddComponent<ProfilePictureBehaviour>()._defaultProfilePicture = std::move(defaultPicture);
    // The updater sits on the screen and holds three of its labels. The window and balance labels
    // start empty; only the title has a fixed text.
    auto& updater = screen.AddComponent<SelectedNftUpdater>();
    updater._remainingTitleText =
        Label(screen, "RemainingTitle", Centre, {600.0f, 70.0f}, {0.0f, -30.0f}, "Rewarding window", 44.0f);
    updater._remainingWindowText =
        Label(screen, "RemainingWindow", Centre, {600.0f, 70.0f}, {0.0f, -100.0f}, "", 50.0f);
    engine::Text& balance = Label(screen, "Balance", Centre, {600.0f, 80.0f}, {0.0f, -190.0f}, "", 56.0f);
    // The balance label has a behaviour of its own and is also known to the updater, so a change
    // to how it is filled has to consider both.
    balance.GetGameObject().AddComponent<NftBalanceBehaviour>();
    updater._nftBalanceText = balance;
    Button(screen, "ChangeNftButton", Bottom, {0.0f, 220.0f}, "Change NFT")
        .AddComponent<NftSelectionPanelBehaviour>();
}

NftImagesView& BuildNftList(engine::GameObject& screen) {
    constexpr float ViewHeight = 900.0f;
    engine::GameObject& viewport = Widget(screen, "Viewport", Top, {900.0f, ViewHeight}, {0.0f, -200.0f});
    // Clips the cards to the view, so rows scrolled beyond its edges do not show over the title or
    // the button.
    viewport.AddComponent<engine::RectMask2D>();
    Box(viewport, engine::Color::Clear());
    // The recycling list grows its rows upward from the content's bottom edge.
    engine::GameObject& cards = viewport.GetWorld().CreateObject("Cards", &viewport);
    auto& content = cards.AddComponent<engine::RectTransform>();
    // Anchored to the full width of the bottom edge with a size delta of zero, the content starts
    // 900 wide, like the viewport, and 0 high.
    content.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    content.SetPivot({0.5f, 0.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());
    scroll.SetContent(&content);
    // The list scrolls vertically only, in line with its fixed number of cards per row.
    scroll.SetHorizontal(false);
    auto& list = viewport.AddComponent<velto::VeltoVerticalScrollRectPoolController>();
    list._scrollRect = scroll;
    list._scrollContainer = content;
    // The list gets the name of the card template, so that template must be registered as well.
    // The item size is the same constant that BuildNftCard uses; the two have to agree or rows
    // would overlap or drift apart.
    list._scrollItemPrefab = OmnaraPanelTemplates::NftCard;
    list._itemSize = OmnaraPanelTemplates::CardSize;
    list._itemSpacing = {20.0f, 20.0f};
    // Three cards side by side. Together with the spacing of 20 they have to fit the viewport's
    // width of 900.
    list._itemSizePerColumn = 3;
    // A row past one of these marks, above and below the view, moves to the other end.
    list._scrollTopCheckTransform =
        Widget(screen, "TopCheck", Top, {1.0f, 1.0f}, {0.0f, -200.0f + OmnaraPanelTemplates::CardSize.y})
            .GetComponent<engine::RectTransform>();
    list._scrollBottomCheckTransform = Widget(screen, "BottomCheck", Top, {1.0f, 1.0f},
                                              {0.0f, -200.0f - ViewHeight - OmnaraPanelTemplates::CardSize.y})
                                           .GetComponent<engine::RectTransform>();
    Button(screen, "CloseNftPanelButton", Bottom, {0.0f, 60.0f}, "Done")
        .AddComponent<CloseNftPanelBehaviour>();
    // The view sits on the screen object while the list sits on the viewport, so it needs this
    // reference.
    auto& view = screen.AddComponent<NftImagesView>();
    view._recyclingList = list;
    return view;
}

// In the band the game's screens keep free for it, between the top bars.
void BuildTopSideWidget(engine::GameObject& root, OmnaraViewController& controller) {
    // A child of the root and not of the panel, so it can be shown while the panel is inactive.
    engine::GameObject& widget = Widget(root, "TopSideWidget", Top, {600.0f, 60.0f}, {0.0f, -135.0f});
    Box(widget, CardColor);
    // The parts share a width of 600: the address runs from 10 to 340, the balance from 345 to 465
    // and the button from 475 to 595. Widening one of them means moving its neighbours.
    Label(widget, "WalletAddress", {0.0f, 0.5f}, {330.0f, 60.0f}, {10.0f, 0.0f}, "", 18.0f)
        .GetGameObject()
        .AddComponent<WalletAddressBehaviour>();
    Label(widget, "Balance", {0.0f, 0.5f}, {120.0f, 60.0f}, {345.0f, 0.0f}, "", 28.0f)
        .GetGameObject()
        .AddComponent<NftBalanceBehaviour>();
    Button(widget, "OpenPanelButton", {1.0f, 0.5f}, {-5.0f, 0.0f}, "Open", AccentColor, {120.0f, 50.0f})
        .AddComponent<OpenOvoPanelUncollapsed>();
    // Starts hidden; the controller gets the reference to show it by.
    widget.SetActive(false);
    controller._topSideWidget = widget;
}

void BuildPanel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Gives the panel a sorting order of its own, independent of any canvas it is placed under.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(OmnaraPanelTemplates::SortingOrder);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    // Scales all sizes with the screen: at 2160 by 3840, twice the reference, everything doubles.
    // For other proportions, 0.5 weighs width and height equally.
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetMatchWidthOrHeight(0.5f);

    // A child of the root, so it remains available while the panel is inactive.
    engine::GameObject& toggle = Button(root, "UncollapseButton", {1.0f, 0.5f}, {-20.0f, 300.0f}, "KRO",
                                        AccentColor, {150.0f, 150.0f});
    toggle.AddComponent<UncollapseBehaviour>();
    // The drag behaviour sits on the root but is pointed at the toggle button's rectangle.
    root.AddComponent<DraggableRectTransform>()._toggleButtonRectTransform =
        toggle.GetComponent<engine::RectTransform>();

    engine::GameObject& panel = Widget(root, "Panel", Centre, PanelSize);
    Box(panel, CardColor);
    auto& controller = panel.AddComponent<OmnaraViewController>();
    // Holds the name of the toast template; the toast is not built as part of the panel.
    controller._rewardBehaviour = OmnaraPanelTemplates::RewardToast;
    BuildTopSideWidget(root, controller);

    // Only the title is created at this point. The contents follow once the popups exist, since
    // their buttons store references to them.
    engine::GameObject& notConnected = Screen(panel, "UnCollapsedNotConnected", "Connect your wallet");
    engine::GameObject& wrongChain = Screen(panel, "UnCollapsedConnectedNotPolygonChain", "Wrong network");
    engine::GameObject& noNftSelected = Screen(panel, "UnCollapsedConnectedNoNftSelected", "Choose your NFT");
    engine::GameObject& hasNoNft = Screen(panel, "UnCollapsedConnectedHasNoNft", "No NFTs yet");
    engine::GameObject& nftSelected = Screen(panel, "UnCollapsedConnectedNftSelected", "Your NFT");
    engine::GameObject& nftList = Screen(panel, "NftsListPanel", "Your NFTs");
    Button(panel, "CollapseButton", {1.0f, 1.0f}, {-20.0f, -20.0f}, "X", QuietColor, {110.0f, 110.0f})
        .AddComponent<CollapseBehaviour>();
    // Created after the screens and the collapse button, which makes the container the panel's
    // last child. Drawn in child order, its dimming layer and popups lie in front of them.
    const Popups popups = BuildPopups(panel);

    BuildNotConnected(notConnected, *popups.openBrowser);
    BuildWrongChain(wrongChain);
    BuildNoNftSelected(noNftSelected);
    BuildHasNoNft(hasNoNft);
    BuildNftSelected(nftSelected,
                     engine::Sprite::FromAsset(OmnaraPanelTemplates::DefaultProfilePicture, 128, 128));
    // The four screens that imply a connected wallet get the disconnect button. The not-connected
    // screen has nothing to disconnect, and the NFT list has its "Done" button in that place.
    for (engine::GameObject* connected : {&wrongChain, &noNftSelected, &hasNoNft, &nftSelected}) {
        DisconnectOpener(*connected, *popups.disconnect);
    }
    // The controller works only through these references, so a new screen has to be assigned here
    // too.
    controller._nftImagesView = BuildNftList(nftList);
    controller._unCollapsedNotConnected = notConnected;
    controller._unCollapsedConnectedNotPolygonChain = wrongChain;
    controller._unCollapsedConnectedNoNftSelected = noNftSelected;
    controller._unCollapsedConnectedHasNoNft = hasNoNft;
    controller._unCollapsedConnectedNftSelected = nftSelected;
    controller._nftsListPanel = nftList;
    controller._popupsContainer = popups.container;
    // Nothing of the panel shows before the SDK has initialised and collapsed it.
    panel.SetActive(false);
}

// A card has three layers over its background: "Loading" with the spinner, "Loaded" with picture
// and texts, and "Selection". It starts with only the loading layer active, and NftImageBehaviour
// gets references to all three.
void BuildNftCard(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Placed from the bottom centre, matching the list's content, which grows upward from its
    // bottom edge.
    rect.SetAnchors(Bottom, Bottom);
    rect.SetSizeDelta(OmnaraPanelTemplates::CardSize);
    root.AddComponent<engine::CanvasGroup>();
    Box(root, QuietColor);
    root.AddComponent<engine::Button>();
    auto& card = root.AddComponent<NftImageBehaviour>();
    engine::GameObject& loading = Stretched(root, "Loading");
    engine::GameObject& spinner = Widget(loading, "Spinner", Centre, {120.0f, 120.0f});
    // Spinner, picture and selection tint take no pointer hits, so a press anywhere on the card is
    // left to the button on its root.
    Box(spinner, AccentColor).SetRaycastTarget(false);
    spinner.AddComponent<InfiniteRotateBehaviour>();
    engine::GameObject& loaded = Stretched(root, "Loaded");
    engine::RawImage& picture =
        Widget(loaded, "NftImage", Top, {240.0f, 240.0f}, {0.0f, -20.0f}).AddComponent<engine::RawImage>();
    picture.SetRaycastTarget(false);
    card._nftRawImage = picture;
    // The balance covers the heights 50 to 100 and the window text 10 to 50, so the two lines
    // touch without overlapping.
    card._nftBalanceText = Label(loaded, "Balance", Bottom, {260.0f, 50.0f}, {0.0f, 50.0f}, "", 36.0f);
    card._remainingWindowText =
        Label(loaded, "RemainingWindow", Bottom, {260.0f, 40.0f}, {0.0f, 10.0f}, "", 30.0f);
    loaded.SetActive(false);
    engine::GameObject& selection = Stretched(root, "Selection");
    // At 35 percent opacity the tint marks the card and leaves its picture and texts readable.
    Box(selection, {1.0f, 0.85f, 0.2f, 0.35f}).SetRaycastTarget(false);
    selection.SetActive(false);
    card._loading = loading;
    card._loaded = loaded;
    card._selectionImage = selection;
}

void BuildRewardToast(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors(Centre, Centre);
    rect.SetSizeDelta({800.0f, 140.0f});
    // Placed 500 units above the centre of its parent.
    rect.SetAnchoredPosition({0.0f, 500.0f});
    // With pointer hits off here and on the label, the toast does not block what lies under it.
    Box(root, CardColor).SetRaycastTarget(false);
    auto& toast = root.AddComponent<RewardBehaviour>();
    // The group lets the behaviour change the opacity of background and text together.
    toast._canvasGroup = root.AddComponent<engine::CanvasGroup>();
    toast._rewardAmountText = Label(root, "Amount", Centre, {760.0f, 120.0f}, {}, "", 56.0f);
    toast._duration = 2.0f;
}

}  // namespace

// All three are needed together: the panel refers to the card and the toast by these names, so
// both must be registered before anything asks for them. Each builder receives a bare root object
// and adds everything to it, starting with its RectTransform.
void OmnaraPanelTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Panel, &BuildPanel);
    templates.Register(NftCard, &BuildNftCard);
    templates.Register(RewardToast, &BuildRewardToast);
}

}  // namespace omnara
