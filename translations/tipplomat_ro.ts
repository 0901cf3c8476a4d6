<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nu este o valoare în virgulă mobilă validă</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operație în virgulă mobilă nevalidă</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Împărțire la zero în virgulă mobilă</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Depășire în virgulă mobilă</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Pictograma programului</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 este un program gratuit care îți arată cât de repede te-ai putea îmbăta.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Introdu-ți greutatea:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Introdu de cât timp bei:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>beat</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>amnezie</translation>
    </message>
    <message>
        <source>death</source>
        <translation>moarte</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Test nou</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Introdu concentrația alcoolică a sticlei:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Introdu cât ai băut din această sticlă:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Calculează</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Următoarea</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alcoolemie</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Accesul interzis</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Poți conduce cât vrei, fără nicio problemă. Dar ține minte: încă un pahar și o să ai și tu prea mult alcool în sânge. Ai deja %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Ai deja prea mult alcool în sânge ca să conduci mașina. Dar încă poți lua bicicleta până în oraș, să mai bei ceva. Ai deja %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Acum ești beat: lasă mașina și bicicleta unde sunt și du-te acasă pe jos sau roagă un prieten treaz să te ducă. Ai %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hei, n-ai cum să știi că ai băut atât, pentru că nu mai știi ce s-a întâmplat. Sigur ai avut o amnezie totală. Ai %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hei, nu te juca cu etilotestul ăsta. Dacă ai fi băut atât, acum ar trebui să fii mort (observă acel „ar trebui”). Ai %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Cred că bei des și ai antrenament. Știi că nu e sănătos să te îmbeți așa, deci ia o pauză și așteaptă câteva zile până să mai bei ceva. Ai %1&#xa0;g/⁠l.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reîncearcă</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Î&amp;nchide</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Toate</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Alcoolemie în grame pe litru: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Sticla %1</translation>
    </message>
</context>
</TS>
