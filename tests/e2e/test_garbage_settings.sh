#!/usr/bin/env bash
# A settings file of garbage, no key the program knows in it: the program starts with its
# own defaults (the window at 201,198 px in 456x346, yellow, in the topmost band), and on the
# way out keeps every byte of the garbage and writes its section after it, in the line breaks
# the file has (its first is a lone LF, byte 10).
source "$(dirname "$0")/lib.sh"
start_display
{
    # Every byte value, NUL and the bytes no code page maps included, then the shapes of a
    # settings file gone wrong: an unclosed section, a value without a key, a key without a
    # value, a lone CR.
    perl -e 'print map { chr } 0 .. 255'
    printf '\r\n[autre\r\n=sans cle\r\nFiche_top\r\nC_Fond\r9\r\n'
    perl -e 'print map { chr(255 - $_) } 0 .. 255'
} >"$E2E_DIR.garbage"
cp "$E2E_DIR.garbage" "$INI"
start_papirel Papirel
frame_at 201 198
net_wm_state | grep -q _NET_WM_STATE_ABOVE || fail "the window is not in the topmost band"
[ "$(pixel_color 40 40)" = "#FFFF00" ] || fail "the note is not yellow: $(pixel_color 40 40)"
quit_papirel
garbage_size=$(stat -c %s "$E2E_DIR.garbage")

head -c "$garbage_size" "$INI" | cmp -s - "$E2E_DIR.garbage" || fail "the garbage was not kept byte for byte"
tail -c +"$((garbage_size + 1))" "$INI" >"$E2E_DIR.section"
printf '%s\n' "" "[fiche]" "Fiche_Caption=Papirel" "Fiche_top=2970" "Fiche_Left=3015" \
    "Fiche_width=6840" "Fiche_Height=5190" "Fiche_State=0" "C_Fond=14" "C_Texte=0" "C_Gras=0" \
    "C_Ital=0" "C_Taille=11" "TJV=-1" "Police=Arial" | cmp -s - "$E2E_DIR.section" ||
    fail "written after the garbage: $(od -c "$E2E_DIR.section" | head -20)"
rm -f "$E2E_DIR.garbage" "$E2E_DIR.section"
echo "garbage settings: ok"
