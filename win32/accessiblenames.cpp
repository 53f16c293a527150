#include "accessiblenames.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <optional>
#include <unordered_map>

namespace namer::win32 {

namespace {

struct Annotation {
    std::optional<std::wstring> name;
    std::optional<std::wstring> value;
    bool annotatedByPlatform = true;
};

std::unordered_map<HWND, Annotation> &annotations() {
    static std::unordered_map<HWND, Annotation> byControl;
    return byControl;
}

// The platform's annotation service, made once on the user-interface thread; null where there is
// none.
IAccPropServices *propertyServices() {
    static IAccPropServices *const services = [] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IAccPropServices *made = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void **>(&made))))
            return static_cast<IAccPropServices *>(nullptr);
        return made;
    }();
    return services;
}

// The accessibility library, from the system folder only, and the two calls the stand-in needs.
struct StandardObjects {
    decltype(&CreateStdAccessibleObject) create = nullptr;
    decltype(&LresultFromObject) lresult = nullptr;
};

const StandardObjects &standardObjects() {
    static const StandardObjects calls = [] {
        StandardObjects found;
        if (HMODULE library =
                LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.create = reinterpret_cast<decltype(&CreateStdAccessibleObject)>(
                reinterpret_cast<void *>(GetProcAddress(library, "CreateStdAccessibleObject")));
            found.lresult = reinterpret_cast<decltype(&LresultFromObject)>(
                reinterpret_cast<void *>(GetProcAddress(library, "LresultFromObject")));
        }
        return found;
    }();
    return calls;
}

HRESULT textResult(const std::optional<std::wstring> &text, BSTR *out) {
    *out = SysAllocStringLen(text->c_str(), static_cast<UINT>(text->size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

bool isSelf(const VARIANT &child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The control's standard accessible object under the annotated name and value; everything else
// is the standard object's.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible *standard, const Annotation &annotation)
        : standard_(standard), annotation_(annotation) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override {
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS *parameters, VARIANT *result, EXCEPINFO *exception,
                                     UINT *argumentError) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        if (isSelf(child) && annotation_.name)
            return textResult(annotation_.name, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        if (isSelf(child) && annotation_.value)
            return textResult(annotation_.value, value);
        return standard_->get_accValue(child, value);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    IAccessible *standard_;
    // A copy: a later change of the annotation makes a new object for the next request.
    Annotation annotation_;
    LONG references_ = 1;
};

LRESULT answerObjectRequest(HWND control, WPARAM wParam, const Annotation &annotation) {
    const StandardObjects &calls = standardObjects();
    IAccessible *standard = nullptr;
    if (calls.create == nullptr || calls.lresult == nullptr ||
        FAILED(calls.create(control, OBJID_CLIENT, IID_IAccessible,
                            reinterpret_cast<void **>(&standard))))
        return 0;
    auto *named = new NamedAccessible(standard, annotation);
    const LRESULT result = calls.lresult(IID_IAccessible, wParam, named);
    named->Release();
    return result;
}

LRESULT CALLBACK annotatedControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR) {
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const auto found = annotations().find(control);
        if (found != annotations().end() && !found->second.annotatedByPlatform)
            return answerObjectRequest(control, wParam, found->second);
    }
    if (message == WM_NCDESTROY) {
        if (IAccPropServices *services = propertyServices()) {
            MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_VALUE};
            services->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, properties, 2);
        }
        annotations().erase(control);
        RemoveWindowSubclass(control, annotatedControl, 0);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void annotate(HWND control, MSAAPROPID property, const std::wstring &text,
              std::optional<std::wstring> Annotation::*field) {
    if (control == nullptr)
        return;
    const bool known = annotations().contains(control);
    Annotation &annotation = annotations()[control];
    annotation.*field = text;
    IAccPropServices *services = propertyServices();
    annotation.annotatedByPlatform =
        annotation.annotatedByPlatform && services != nullptr &&
        SUCCEEDED(
            services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, property, text.c_str()));
    if (!known)
        SetWindowSubclass(control, annotatedControl, 0, 0);
}

}  // namespace

void setAccessibleName(HWND control, const std::wstring &name) {
    annotate(control, PROPID_ACC_NAME, name, &Annotation::name);
}

void setAccessibleValue(HWND control, const std::wstring &value) {
    // Every run without a reader clears the value: only the first needs the platform's calls.
    const auto annotated = annotations().find(control);
    if (annotated != annotations().end() && annotated->second.value == value)
        return;
    annotate(control, PROPID_ACC_VALUE, value, &Annotation::value);
    // A reader that holds the control hears of the change.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace namer::win32
