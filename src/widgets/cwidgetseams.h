#pragma once

class CSeams;

// The widget defaults of the seam object: modal dialogs, message boxes, file and folder dialogs,
// menus, drags and the screen. Installed when the UI library is loaded, and again on every
// CSeams::reset().
class CWidgetSeams
{
public:
    CWidgetSeams() = delete;
    static void install(CSeams& seams);
};
