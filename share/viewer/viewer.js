// The house viewer: a .glb named in the address (?model=house.glb) or
// dropped on the page, turned with the mouse (left: orbit, wheel: zoom,
// right: pan), fitted to the house, its walls listed with a toggle each, and
// a click on a log shows its label. Bundled with three.js into one classic
// script, so the page works opened from a file, without a network.
import * as THREE from 'three';
import { GLTFLoader } from 'three/addons/loaders/GLTFLoader.js';
import { OrbitControls } from 'three/addons/controls/OrbitControls.js';

const texts = {
  ru: { walls: 'Стены', fit: 'Вписать', drop: 'Перетащите сюда файл .glb', failed: 'Модель не прочитана: ', group: 'группа', log: 'бревно' },
  en: { walls: 'Walls', fit: 'Fit', drop: 'Drop a .glb file here', failed: 'The model could not be read: ', group: 'group', log: 'log' },
  pl: { walls: 'Ściany', fit: 'Dopasuj', drop: 'Upuść tu plik .glb', failed: 'Nie odczytano modelu: ', group: 'grupa', log: 'bal' },
};
const language = (navigator.language || 'en').slice(0, 2);
const t = texts[language] || texts.en;

const view = document.getElementById('view');
const wallList = document.getElementById('walls');
const labelBox = document.getElementById('label');
const message = document.getElementById('message');
document.getElementById('title').textContent = t.walls;
document.getElementById('fit').textContent = t.fit;

const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
renderer.setPixelRatio(window.devicePixelRatio);
view.appendChild(renderer.domElement);
const scene = new THREE.Scene();
scene.background = new THREE.Color(0xdde4ec);
scene.add(new THREE.HemisphereLight(0xffffff, 0x667788, 2.0));
const sun = new THREE.DirectionalLight(0xffffff, 1.5);
sun.position.set(1, 2, 1.5);
scene.add(sun);
const camera = new THREE.PerspectiveCamera(40, 1, 0.01, 1000);
camera.position.set(10, 8, 10);
const controls = new OrbitControls(camera, renderer.domElement);
let house = null;

function render() { renderer.render(scene, camera); }
controls.addEventListener('change', render);

function resize() {
  renderer.setSize(view.clientWidth, view.clientHeight);
  camera.aspect = view.clientWidth / Math.max(1, view.clientHeight);
  camera.updateProjectionMatrix();
  render();
}
window.addEventListener('resize', resize);

function fit() {
  if (!house) return;
  const box = new THREE.Box3().setFromObject(house);
  if (box.isEmpty()) return;
  const centre = box.getCenter(new THREE.Vector3());
  const radius = box.getBoundingSphere(new THREE.Sphere()).radius;
  const distance = radius / Math.sin(THREE.MathUtils.degToRad(camera.fov / 2)) * 1.1;
  const direction = new THREE.Vector3(1, 0.8, 1.2).normalize();
  camera.position.copy(centre).addScaledVector(direction, distance);
  camera.near = distance / 100;
  camera.far = distance * 10;
  camera.updateProjectionMatrix();
  controls.target.copy(centre);
  controls.update();
  render();
}
document.getElementById('fit').addEventListener('click', fit);

// One entry per root of the scene: the walls, and the beams, which stand
// on no wall.
function listWalls(root) {
  wallList.replaceChildren();
  for (const node of root.children) {
    const item = document.createElement('li');
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.checked = true;
    box.addEventListener('change', () => { node.visible = box.checked; render(); });
    label.append(box, ' ', node.name || '?');
    item.append(label);
    wallList.append(item);
  }
}

function show(buffer) {
  new GLTFLoader().parse(buffer, '', (gltf) => {
    if (house) scene.remove(house);
    house = gltf.scene;
    scene.add(house);
    listWalls(house);
    message.textContent = '';
    labelBox.style.display = 'none';
    fit();
    document.body.dataset.state = 'loaded';
  }, (error) => {
    message.textContent = t.failed + (error && error.message ? error.message : error);
    document.body.dataset.state = 'failed';
  });
}

// A click (not a drag) on a log shows its label, number and group.
let pressedAt = null;
renderer.domElement.addEventListener('pointerdown', (e) => { pressedAt = [e.clientX, e.clientY]; });
renderer.domElement.addEventListener('pointerup', (e) => {
  if (!pressedAt || !house) return;
  const moved = Math.hypot(e.clientX - pressedAt[0], e.clientY - pressedAt[1]);
  pressedAt = null;
  if (moved > 4) return;
  const rect = renderer.domElement.getBoundingClientRect();
  const pointer = new THREE.Vector2(((e.clientX - rect.left) / rect.width) * 2 - 1,
                                    -((e.clientY - rect.top) / rect.height) * 2 + 1);
  const ray = new THREE.Raycaster();
  ray.setFromCamera(pointer, camera);
  const hit = ray.intersectObject(house, true).find((h) => h.object.visible);
  if (!hit) { labelBox.style.display = 'none'; return; }
  let node = hit.object;
  while (node && node.userData.log === undefined && node.parent) node = node.parent;
  const extras = node.userData || {};
  labelBox.textContent = `${node.name}` +
    (extras.log !== undefined ? ` — ${t.log} ${extras.log}, ${t.group} ${extras.group}` : '');
  labelBox.style.display = 'block';
});

// Drag and drop of a .glb file.
window.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
window.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
window.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  const file = e.dataTransfer.files[0];
  if (file) file.arrayBuffer().then(show);
});

resize();
const model = new URLSearchParams(location.search).get('model');
message.textContent = t.drop;
// A page opened from a file may not read the model with fetch; the program
// then leaves it beside the model as a script (NAME.glb.js) that hands it
// over in base64.
window.kelmiraModel = (base64) => {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
  show(bytes.buffer);
};
function loadModelScript() {
  const script = document.createElement('script');
  script.src = model + '.js';
  script.onerror = () => { message.textContent = t.drop; document.body.dataset.state = 'waiting'; };
  document.head.append(script);
}
if (model) {
  fetch(model)
    .then((response) => { if (!response.ok) throw new Error(response.statusText); return response.arrayBuffer(); })
    .then(show)
    .catch(loadModelScript);
} else {
  document.body.dataset.state = 'waiting';
}
