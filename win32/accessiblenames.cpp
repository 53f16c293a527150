/*
 * Gives Win32 controls accessible names and values. Each annotation is kept in a map keyed by
 * window handle, and the control is subclassed when it gets its first annotation. Annotations
 * reach the platform's annotation service only once a screen reader is seen running or the first
 * WM_GETOBJECT arrives; after that, each new annotation goes straight to the service. A control
 * whose annotation the service refused answers client-object requests itself with NamedAccessible,
 * a wrapper around its standard accessible object. WM_NCDESTROY clears the control's properties,
 * its map entry and its subclass.
 */
#include "accessiblenames.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <optional>
#include <unordered_map>

#include "systemlibraries.h"

namespace namer::win32 {

namespace {

// One control's annotated text. An empty optional leaves that property to the standard object's
// answer.
struct Annotation {
    std::optional<std::wstring> name;
    std::optional<std::wstring> value;
    // Turns false once any hand-over for the control fails or no service exists, and annotate only
    // ANDs it afterwards. It starts true so that a control added after publication is judged only
    // by its own calls.
    bool annotatedByPlatform = true;
};

// Built on first use. It has no lock, so annotations and subclass messages must all come on one
// thread.
std::unordered_map<HWND, Annotation> &annotations() {
    static std::unordered_map<HWND, Annotation> byControl;
    return byControl;
}

// The calls of COM, the automation library and the accessibility library that the annotations
// and the stand-in need, each library loaded from System32 when first needed: a run that no
// screen reader reads loads none of them.
struct AccessibilityCalls {
    // A member stays null where its library or export is not found, and each use checks for null
    // before calling it.
    decltype(&CoInitializeEx) initialize =
        systemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    decltype(&CoCreateInstance) createInstance =
        systemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    decltype(&SysAllocStringLen) allocString =
        systemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    decltype(&CreateStdAccessibleObject) createStandard =
        systemFunction<decltype(CreateStdAccessibleObject)>(L"oleacc.dll",
                                                            "CreateStdAccessibleObject");
    decltype(&LresultFromObject) lresult =
        systemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
};

// Built on the first call only, so the libraries load only when first needed.
const AccessibilityCalls &calls() {
    static const AccessibilityCalls found;
    return found;
}

// The platform's annotation service, made once on the user-interface thread; null where there is
// none.
IAccPropServices *propertyServices() {
    // Runs once. A failure is kept as null and never retried, so every later annotation in that
    // run is answered by NamedAccessible.
    static IAccPropServices *const services = []() -> IAccPropServices * {
        if (calls().initialize == nullptr || calls().createInstance == nullptr)
            return nullptr;
        calls().initialize(nullptr, COINIT_APARTMENTTHREADED);
        IAccPropServices *made = nullptr;
        if (FAILED(calls().createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_IAccPropServices, reinterpret_cast<void **>(&made))))
            return nullptr;
        return made;
    }();
    return services;
}

// Whether the annotations have been handed to the platform. That waits until a screen reader
// runs or a client first asks a named control for its accessible object: the service would
// otherwise load COM and its libraries into every start.
bool &annotationsPublished() {
    static bool published = false;
    return published;
}

bool annotateByPlatform(HWND control, MSAAPROPID property,
                        const std::optional<std::wstring> &text) {
    IAccPropServices *services = propertyServices();
    return !text || (services != nullptr &&
                     SUCCEEDED(services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF,
                                                        property, text->c_str())));
}

// Hands every annotation made so far to the platform, once; those it does not take are answered
// by the stand-in.
void publishAnnotations() {
    // The flag is set before the loop, so the hand-over happens at most once per run.
    if (annotationsPublished())
        return;
    annotationsPublished() = true;
    for (auto &[control, annotation] : annotations()) {
        annotation.annotatedByPlatform =
            annotateByPlatform(control, PROPID_ACC_NAME, annotation.name) &&
            annotateByPlatform(control, PROPID_ACC_VALUE, annotation.value);
    }
}

// Callers pass only text that is set. An empty text still gives a non-null empty BSTR and S_OK,
// while a missing SysAllocStringLen reads as out of memory.
HRESULT textResult(const std::optional<std::wstring> &text, BSTR *out) {
    *out = calls().allocString != nullptr
               ? calls().allocString(text->c_str(), static_cast<UINT>(text->size()))
               : nullptr;
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Only requests about the control itself get the annotated text; requests about its child elements
// do not.
bool isSelf(const VARIANT &child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The control's standard accessible object under the annotated name and value; everything else
// is the standard object's.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the one reference held on standard, and releases it when this object's own count
    // reaches zero.
    NamedAccessible(IAccessible *standard, const Annotation &annotation)
        : standard_(standard), annotation_(annotation) {}

    // IAccessible derives from IDispatch and IUnknown, so one pointer serves all three. Other
    // interfaces are refused, not forwarded.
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

    // These members and all the others below pass straight to the standard object, except
    // get_accName and get_accValue.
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

    // The annotated name replaces the standard one only for the control itself, and only when a
    // name is set.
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
    // Starts at 1 for the creator's reference, which answerObjectRequest releases once
    // LresultFromObject holds its own.
    LONG references_ = 1;
};

// Returns 0 when a call is missing or the standard object cannot be made, which leaves the request
// to the system's default handling.
LRESULT answerObjectRequest(HWND control, WPARAM wParam, const Annotation &annotation) {
    IAccessible *standard = nullptr;
    if (calls().createStandard == nullptr || calls().lresult == nullptr ||
        FAILED(calls().createStandard(control, OBJID_CLIENT, IID_IAccessible,
                                      reinterpret_cast<void **>(&standard))))
        return 0;
    auto *named = new NamedAccessible(standard, annotation);
    // LresultFromObject takes its own reference, so releasing the creator's reference next leaves
    // the object alive for the client alone.
    const LRESULT result = calls().lresult(IID_IAccessible, wParam, named);
    named->Release();
    return result;
}

// The subclass id and reference data go unused, since the procedure is installed with 0 for both.
LRESULT CALLBACK annotatedControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR) {
    if (message == WM_GETOBJECT) {
        publishAnnotations();
        const auto found = annotations().find(control);
        // OBJID_CLIENT is a negative 32-bit identifier, so only the low 32 bits of lParam are
        // compared.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT && found != annotations().end() &&
            !found->second.annotatedByPlatform)
            return answerObjectRequest(control, wParam, found->second);
    }
    // WM_NCDESTROY is the last message a window gets. Its entry ends here, so a later window that
    // reuses the handle starts with no entry.
    if (message == WM_NCDESTROY) {
        // Clears properties only after publication, so destroying a control never loads COM by
        // itself.
        if (IAccPropServices *services = annotationsPublished() ? propertyServices() : nullptr) {
            MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_VALUE};
            services->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, properties, 2);
        }
        annotations().erase(control);
        RemoveWindowSubclass(control, annotatedControl, 0);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// field picks the name member or the value member to match property. A null control is ignored.
void annotate(HWND control, MSAAPROPID property, const std::wstring &text,
              std::optional<std::wstring> Annotation::*field) {
    if (control == nullptr)
        return;
    // Checked before operator[], which inserts the entry, so the subclass is set only on a
    // control's first annotation.
    const bool known = annotations().contains(control);
    Annotation &annotation = annotations()[control];
    annotation.*field = text;
    if (!known)
        SetWindowSubclass(control, annotatedControl, 0, 0);
    if (annotationsPublished()) {
        annotation.annotatedByPlatform = annotation.annotatedByPlatform &&
                                         annotateByPlatform(control, property, annotation.*field);
        return;
    }
    // Before publication, a running screen reader triggers it now; otherwise it waits for the
    // first WM_GETOBJECT.
    BOOL readerRunning = FALSE;
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &readerRunning, 0) && readerRunning)
        publishAnnotations();
}

}  // namespace

// Unlike the value, the name is annotated again even when unchanged, and no event is raised.
void setAccessibleName(HWND control, const std::wstring &name) {
    annotate(control, PROPID_ACC_NAME, name, &Annotation::name);
}

void setAccessibleValue(HWND control, const std::wstring &value) {
    // Every run without a reader clears the value: only the first needs the platform's calls.
    const auto annotated = annotations().find(control);
    // An unchanged value returns before any annotation or event. A control never annotated holds
    // no value, so its first value goes through, even an empty one.
    if (annotated != annotations().end() && annotated->second.value == value)
        return;
    annotate(control, PROPID_ACC_VALUE, value, &Annotation::value);
    // A reader that holds the control hears of the change.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace namer::win32
