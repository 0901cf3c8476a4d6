/* A keyboard for a Wayland compositor that has none (a headless sway): one virtual keyboard
 * (virtual-keyboard-unstable-v1) that stays on the seat for as long as this program runs, fed
 * by commands on standard input, one a line:
 *
 *     key NAME...   presses and releases each key in turn: a keysym name (Tab, Return, a, F4)
 *                   with optional modifiers before it (alt+a, shift+Tab, ctrl+a, alt+F4)
 *     type TEXT     types the rest of the line, Shift held where a character needs it
 *
 * It answers each command with "ok" once the compositor has handled every event of it (or with
 * "error: ..."), so the caller knows the keys are delivered before it looks at the screen.
 *
 * A keyboard that comes and goes with every command, as one-shot tools make, loses keys: the
 * seat's only keyboard disappears with it, and with it the focus's keyboard. The keymap is the
 * full US layout, so that Xwayland, which takes its keymap from this keyboard, knows Alt too. */

#define _GNU_SOURCE
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

static struct wl_seat *seat;
static struct zwp_virtual_keyboard_manager_v1 *manager;
static struct zwp_virtual_keyboard_v1 *keyboard;
static struct wl_display *display;
static struct xkb_keymap *keymap;
static struct xkb_state *state;

static void global_added(void *data, struct wl_registry *registry, uint32_t name,
                         const char *interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* Sends the key's press or release and the modifier state that follows from it. */
static void send_key(xkb_keycode_t code, int pressed) {
    zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code - 8,
                                pressed ? WL_KEYBOARD_KEY_STATE_PRESSED
                                        : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(state, code, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(
        keyboard, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
    /* The compositor has handled the event before the next one is sent. */
    wl_display_roundtrip(display);
}

/* The key that gives `sym` in the first layout, and whether it needs Shift (level 2);
 * 0 where no key gives it. */
static xkb_keycode_t find_key(xkb_keysym_t sym, int *shifted) {
    for (int level = 0; level < 2; ++level) {
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
             code <= xkb_keymap_max_keycode(keymap); ++code) {
            const xkb_keysym_t *syms;
            int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &syms);
            for (int i = 0; i < count; ++i) {
                if (syms[i] == sym) {
                    *shifted = level == 1;
                    return code;
                }
            }
        }
    }
    return 0;
}

static xkb_keycode_t key_named(const char *name) {
    int shifted;
    xkb_keysym_t sym = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
    if (sym == XKB_KEY_NoSymbol)
        return 0;
    return find_key(sym, &shifted);
}

/* Presses the modifiers, the key and releases them again, in reverse order. */
static int press_combination(char *combination) {
    xkb_keycode_t held[8];
    int count = 0;
    char *part = combination;
    char *plus;
    while ((plus = strchr(part, '+')) && plus[1] != '\0') {
        *plus = '\0';
        const char *modifier = strcmp(part, "alt") == 0     ? "Alt_L"
                               : strcmp(part, "ctrl") == 0  ? "Control_L"
                               : strcmp(part, "shift") == 0 ? "Shift_L"
                               : strcmp(part, "super") == 0 ? "Super_L"
                                                            : NULL;
        if (!modifier || count == 8)
            return 0;
        held[count++] = key_named(modifier);
        part = plus + 1;
    }
    const xkb_keycode_t key = key_named(part);
    if (!key)
        return 0;
    for (int i = 0; i < count; ++i)
        send_key(held[i], 1);
    send_key(key, 1);
    send_key(key, 0);
    for (int i = count - 1; i >= 0; --i)
        send_key(held[i], 0);
    return 1;
}

static int type_text(const char *text) {
    const xkb_keycode_t shift = key_named("Shift_L");
    for (const unsigned char *c = (const unsigned char *)text; *c; ++c) {
        int shifted;
        const xkb_keycode_t key = find_key(xkb_utf32_to_keysym(*c), &shifted);
        if (!key)
            return 0;
        if (shifted)
            send_key(shift, 1);
        send_key(key, 1);
        send_key(key, 0);
        if (shifted)
            send_key(shift, 0);
    }
    return 1;
}

static int run_command(char *line) {
    if (strncmp(line, "type ", 5) == 0)
        return type_text(line + 5);
    if (strncmp(line, "key ", 4) != 0)
        return 0;
    for (char *name = strtok(line + 4, " "); name; name = strtok(NULL, " ")) {
        if (!press_combination(name))
            return 0;
    }
    return 1;
}

/* Hands the compositor the keymap as a sealed-size file, as the protocol asks. */
static int send_keymap(void) {
    char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text)
        return 0;
    const size_t size = strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) {
        free(text);
        return 0;
    }
    free(text);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    close(fd);
    return 1;
}

int main(void) {
    display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !manager) {
        fprintf(stderr, "the compositor offers no %s\n",
                seat ? "virtual keyboard manager" : "seat");
        return 1;
    }

    struct xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const struct xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    keymap =
        context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : NULL;
    if (!keymap) {
        fprintf(stderr, "cannot compile the US keymap\n");
        return 1;
    }
    state = xkb_state_new(keymap);
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
    if (!send_keymap()) {
        fprintf(stderr, "cannot hand the keymap to the compositor\n");
        return 1;
    }
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "the compositor refused the virtual keyboard\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char *line = NULL;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, stdin)) > 0) {
        if (line[length - 1] == '\n')
            line[length - 1] = '\0';
        if (wl_display_get_error(display))
            printf("error: the compositor closed the connection\n");
        else if (run_command(line))
            printf("ok\n");
        else
            printf("error: cannot send %s\n", line);
        fflush(stdout);
    }
    free(line);
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
