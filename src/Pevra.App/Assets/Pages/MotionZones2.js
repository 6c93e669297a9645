"use strict";

const CORNER_COUNT = 8;
const [STATE_OFF, STATE_ON] = ["0", "1"];
// A drag that is narrower or lower than this share of the picture counts as a click.
const LEAST_SIZE = 0.04;
const KEY_STEP = 0.01;

// Each is {name, state, points}; a zone that is not drawn has no points.
let zones = [];
let selected = 0;
let strings = {};
let aspectRatio = 16 / 9;
let showsIntro = true;
let isSaved = false;

const byId = id => document.getElementById(id);
const notify = text => window.external.notify?.(text);
const isDrawn = zone => zone.points.length > 0;
const isActive = zone => Boolean(zone.state) && zone.state !== STATE_OFF;
const numbered = (text, index) => (text ?? "").replace("{0}", index + 1);
const nameOf = index => zones[index].name.trim() || numbered(strings.zoneLabel, index);
// Where a point lies in the picture, in words that a screen reader says as the point moves.
const placeOf = ({ x, y }) =>
    (strings.positionLabel ?? "").replace("{0}", Math.round(100 * x)).replace("{1}", Math.round(100 * y));
const middleOf = points => ({
    x: (Math.min(...points.map(point => point.x)) + Math.max(...points.map(point => point.x))) / 2,
    y: (Math.min(...points.map(point => point.y)) + Math.max(...points.map(point => point.y))) / 2,
});

// What the host calls. Every argument is a text, and none is ever read as markup or script.

function convertPointsFromApi(json) {
    zones = JSON.parse(json).map(zone => ({
        name: zone.Name ?? "",
        state: zone.State ?? STATE_OFF,
        points: zone.ZoneDrawn ? zone.Points.map(({ X, Y }) => ({ x: Number(X), y: Number(Y) })) : [],
    }));
    byId("shapes").replaceChildren(...zones.map((_, index) => makeShape(index)));
    byId("tabs").replaceChildren(...zones.map((_, index) => makeTab(index)));
    select(0);
}

function hideIntroText() {
    showsIntro = false;
    render();
}

// Adds to the texts that the page has.
function loadLocalStrings(json) {
    Object.assign(strings, JSON.parse(json));
    for (const element of document.querySelectorAll("[data-text]"))
        element.textContent = strings[element.dataset.text] ?? "";
    document.body.hidden = false;
    render();
    placePicture();
}

function loadTheme(json) {
    for (const [name, value] of Object.entries(JSON.parse(json)))
        document.documentElement.style.setProperty(`--${name}`, value);
}

// "false" while the host has the keyboard, as when it asks a question over the page: the page then shows no focus.
// The page itself is not told.
function setFocused(isFocused) {
    document.body.classList.toggle("away", isFocused === "false");
}

function setAspectRatio(ratio) {
    aspectRatio = Number(ratio);
    placePicture();
}

function showZoneSaved() {
    isSaved = true;
    render();
}

// What the host is told.

function save() {
    const text = value => String(Number(value.toFixed(6)));
    notify("zoneData:" + JSON.stringify(zones.map((zone, index) => ({
        Name: nameOf(index),
        ZoneDrawn: isDrawn(zone),
        State: zone.state,
        Points: zone.points.map(({ x, y }) => ({ X: text(x), Y: text(y) })),
    }))));
}

function placePicture() {
    const stage = byId("stage").getBoundingClientRect();
    const width = Math.floor(Math.min(stage.width, stage.height * aspectRatio));
    Object.assign(byId("picture").style, { width: `${width}px`, height: `${Math.round(width / aspectRatio)}px` });
    const place = byId("picture").getBoundingClientRect();
    notify("picture:" + [place.x, place.y, place.width, place.height]);
}

// Editing

function select(index) {
    selected = index;
    byId("name").value = zones[index].name;
    render();
}

function edit(change) {
    Object.assign(zones[selected], change);
    isSaved = false;
    render();
}

function draw(points) {
    showsIntro = false;
    edit({ points, state: STATE_ON });
}

// An outline never comes to cross itself, but one that arrived so can be untangled.
function reshape(points) {
    if (!Geometry.crossesItself(points) || Geometry.crossesItself(zones[selected].points))
        edit({ points });
}

function pointOf(event) {
    const { x, y, width, height } = byId("picture").getBoundingClientRect();
    return { x: Geometry.clamp((event.clientX - x) / width), y: Geometry.clamp((event.clientY - y) / height) };
}

// Follows the pointer that has just been pressed, with (from, to), until it is released.
function follow(press, onMove) {
    const picture = byId("picture");
    if (press.button !== 0 || !press.isPrimary)
        return;
    const from = pointOf(press);
    picture.setPointerCapture(press.pointerId);
    picture.onpointermove = move => move.isPrimary && onMove(from, pointOf(move));
    picture.onlostpointercapture = () => picture.onpointermove = null;
}

// Lets the pointer and the arrow keys move the element: `moved(points, by)` gives the new outline.
function makeMovable(element, moved) {
    element.addEventListener("pointerdown", press => {
        press.stopPropagation();
        const before = zones[selected].points;
        follow(press, (from, to) => reshape(moved(before, { x: to.x - from.x, y: to.y - from.y })));
    });
    element.addEventListener("keydown", event => {
        const direction = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
        if (!direction || event.altKey)
            return;
        event.preventDefault();
        const step = event.shiftKey ? 5 * KEY_STEP : KEY_STEP;
        reshape(moved(zones[selected].points, { x: direction[0] * step, y: direction[1] * step }));
    });
}

function beginDrawing(press) {
    if (zones.length === 0 || isDrawn(zones[selected]) || press.button !== 0)
        return;
    draw(Geometry.around(pointOf(press)));
    follow(press, (from, to) => {
        if (Math.min(Math.abs(to.x - from.x), Math.abs(to.y - from.y)) >= LEAST_SIZE)
            draw(Geometry.rectangle(from, to));
    });
}

// Showing

function makeShape(index) {
    const shape = document.createElementNS("http://www.w3.org/2000/svg", "polygon");
    shape.dataset.zone = index;
    shape.setAttribute("role", "button");
    shape.addEventListener("pointerdown", () => select(index));
    makeMovable(shape, Geometry.moved);
    return shape;
}

function makeCorner(index) {
    const corner = document.createElement("button");
    makeMovable(corner, (points, by) => Geometry.withCornerMoved(points, index, by));
    return corner;
}

function makeTab(index) {
    const tab = document.createElement("label");
    const radio = Object.assign(document.createElement("input"), { type: "radio", name: "zone" });
    radio.addEventListener("change", () => select(index));
    tab.dataset.zone = index;
    tab.append(radio, document.createElement("span"));
    return tab;
}

function render() {
    const current = zones[selected];
    byId("panel").hidden = !current;
    byId("intro").hidden = !current || !showsIntro;
    if (!current)
        return;

    zones.forEach((zone, index) => {
        const [shape, tab] = [byId("shapes").children[index], byId("tabs").children[index]];
        shape.setAttribute("points", zone.points.map(({ x, y }) => `${x},${y}`).join(" "));
        shape.setAttribute("aria-label", nameOf(index));
        shape.setAttribute("aria-description", isDrawn(zone) ? placeOf(middleOf(zone.points)) : "");
        shape.tabIndex = index === selected && isDrawn(zone) ? 0 : -1;
        tab.firstChild.checked = index === selected;
        tab.lastChild.textContent = nameOf(index);
        for (const element of [shape, tab]) {
            element.classList.toggle("selected", index === selected);
            element.classList.toggle("active", isDrawn(zone) && isActive(zone));
        }
    });
    current.points.slice(0, CORNER_COUNT).forEach(({ x, y }, index) => {
        const corner = byId("corners").children[index];
        Object.assign(corner.style, { left: `${100 * x}%`, top: `${100 * y}%` });
        corner.setAttribute("aria-label", numbered(strings.cornerLabel, index));
        corner.setAttribute("aria-description", placeOf({ x, y }));
    });

    const drawn = isDrawn(current);
    byId("corners").dataset.zone = selected;
    byId("picture").classList.toggle("drawing", !drawn);
    byId("corners").hidden = byId("clear").hidden = !drawn;
    byId("add").hidden = drawn;
    byId("active").disabled = !drawn;
    byId("active").checked = drawn && isActive(current);
    byId("name").placeholder = numbered(strings.zoneLabel, selected);
    // An alert of its own, so that a screen reader says it when it shows.
    byId("saved").hidden = !isSaved;
    byId("hint").hidden = isSaved;
    byId("hint").textContent = (drawn ? strings.introTextLine2 : showsIntro ? "" : strings.introTextLine1) ?? "";
}

// Both of the address's flags say that this is a phone: "md" enlarges the corners, "as" leaves the hints out.
const query = new URLSearchParams(location.search);
document.body.classList.toggle("touch", query.get("md") === "true");
document.body.classList.toggle("compact", query.get("as") === "true");

byId("corners").append(...Array.from({ length: CORNER_COUNT }, (_, index) => makeCorner(index)));
byId("picture").addEventListener("pointerdown", beginDrawing);
byId("name").addEventListener("input", event => edit({ name: event.target.value }));
byId("active").addEventListener("change", event => edit({ state: event.target.checked ? STATE_ON : STATE_OFF }));
byId("add").addEventListener("click", () => {
    // Side by side, so that a new zone does not hide another.
    draw(Geometry.around({ x: (selected + 0.5) / zones.length, y: 0.5 }));
    byId("shapes").children[selected].focus();
});
byId("clear").addEventListener("click", () => {
    edit({ points: [], state: STATE_OFF });
    byId("add").focus();
});
byId("save").addEventListener("click", save);
new ResizeObserver(placePicture).observe(byId("stage"));
