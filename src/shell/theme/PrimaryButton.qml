import Cardroom.Shell

// The one button of a window that does what the window is for.
Button {
    color: Theme.gold
}
